/*
 * Fills the end screen of a two-player match and carries out what the player may do next.
 * ShowScore works out the result once and passes it to two Side values, each of which draws one
 * player with a pet picture of its own. ShowScore and MakeFriends both find the other player
 * through Opponent, so the game controller must still be there when they run. Replay starts a new
 * search from the data the finished game was started with.
 */
#include "minigames/frame/endscreens/MultiplayerGameEndScreen.h"

#include "client/services/social/FriendServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/rules/RuleData.h"
#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "minigames/frame/BaseGameAvatar.h"
#include "minigames/frame/GameView.h"
#include "protocol/messages/commands/friends/PlxManageFriendRequestSvc.h"
#include "protocol/model/players/IPlayer.h"
#include "protocol/model/players/PlxPlayer.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/quests/groups/LFGOverlay.h"
#include "world/quests/groups/LFGTurnbaseGameQuestController.h"

namespace pelluna {

namespace {

constexpr int kPetPictureSize = 1000;
constexpr float kPetScale = 420;

}  // namespace

PELLUNA_COMPONENT(MultiplayerGameEndScreen);

void MultiplayerGameEndScreen::Side::Describe(Type<Side>& type) {
  type.Field("name", &Side::name)
      .Field("cash", &Side::cash)
      .Field("winner", &Side::winner)
      .Field("avatar", &Side::avatar);
  type.Field("petCamera", &Side::petCamera).Field("petImage", &Side::petImage);
}

void MultiplayerGameEndScreen::Describe(Type<MultiplayerGameEndScreen>& type) {
  using Self = MultiplayerGameEndScreen;
  type.Field("host", &Self::host).Field("other", &Self::other);
  type.Field("friendsButton", &Self::friendsButton).Field("ticketText", &Self::ticketText);
  // The lambda drops the promise MakeFriends returns, so the operation itself yields nothing.
  type.Operation("MakeFriends", +[](Self& self) { self.MakeFriends(); }).Operation("InitPet", &Self::InitPet);
}

void MultiplayerGameEndScreen::Side::Show(const Ref<IPlayer>& player, int cashWon, bool hasWon) const {
  // Each call makes its own square target, so the host's and the opponent's cameras do not draw
  // over each other's picture. The camera and the image must share this one target, or the image
  // would not show what the camera draws.
  const auto picture = New<RenderTarget>(kPetPictureSize, kPetPictureSize);
  petCamera->target = picture;
  petCamera->SetEnabled(true);
  petImage->SetTexture(picture);
  winner->SetActive(hasWon);
  name->SetText(player->WorldName());
  cash->SetText(cashWon);
  avatar->InitPlayerAvatar(player);
}

// Works only while gameController is an LFGTurnbaseGameQuestController, because the result of the
// cast is used at once.
Ref<IPlayer> MultiplayerGameEndScreen::Opponent() const {
  return gameController.As<LFGTurnbaseGameQuestController>()->OtherPlayer();
}

void MultiplayerGameEndScreen::ShowScore() {
  MinigameEndScreen::ShowScore();
  ticketText->Object()->SetActive(ticketsAwarded > 0);
  ticketText->SetText(ticketsAwarded);

  // The crown is the player's for a win and otherwise the opponent's, but nobody's for a tie: the opponent did not win
  // it either.
  const bool hasWon = gameEndData->gameData->GetExit() == GameView::WIN_GAME;
  // A win rules out a tie before IsTie is asked, so hasWon and isTie are never both true. A loss
  // gives false and false, which turns on the opponent's winner mark.
  const bool isTie = !hasWon && gameEndData->gameData->IsTie();
  const PlxOID opponentId = Opponent()->PlayerId();
  host.Show(GetSession()->Player(), cash, hasWon);
  other.Show(Opponent(), gameEndData->GetCash(opponentId), !hasWon && !isTie);
  // The button stays usable only while the opponent is not yet in the friend collection.
  friendsButton->SetInteractable(
      !GetSessionContext()->AddService<FriendServices>()->DoesFriendExistInCollection(opponentId));
}

void MultiplayerGameEndScreen::InitPet(Weak<BaseGameAvatar> pet) {
  // The pet sits at its parent's origin, turned half round about the upright axis and scaled by
  // 420 on all three axes.
  pet->Avatar()->SetLocalPose(Vector3::Zero(), Quaternion::Euler(0, 180, 0), Vector3::One() * kPetScale);
  pet->LoadAvatarAnimations("UI");
  pet->Object()->SetLayerWithChildren(Layer::kUI);
}

void MultiplayerGameEndScreen::Replay() {
  // The finished match's rules and player instances are cleared before the search overlay opens.
  // The overlay gets KillGame as a callback, so this screen does not end the old game here itself.
  gameController->gameRuleData = List<Ref<RuleData>>::Create();
  Destroy(PlayerInstancesController::Instance());
  LoadControl::Instantiate("UI/Controls/Arcade/GameInfoPvPSearching", false)
      ->GetComponent<LFGOverlay>()
      ->SetData(gameEndData->initialData, {this, &MinigameEndScreen::KillGame});
}

Promise<> MultiplayerGameEndScreen::MakeFriends() {
  const auto friends = GetSessionContext()->AddService<FriendServices>();
  const bool sent =
      co_await friends->ManageFriendRequest(Opponent()->PlayerId(), PlxManageFriendRequestSvc::SEND_REQUEST);
  // The screen can be gone by the time the answer arrives, so the weak button is tested before
  // use.
  if (friendsButton) friendsButton->SetInteractable(false);
  if (sent) SystemMessageManager::Tell("Make Friends", "A friend request was sent to your opponent!");
}

}  // namespace pelluna
