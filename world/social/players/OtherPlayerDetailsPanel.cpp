/*
 * Shows one bubble at a time over another player's pet and fills it from the owner and the pet.
 * Open creates the bubble, ties it to the pet's head or model, then calls
 * RenderOtherPlayerDetails, which sets the data, works out the buttons, closes the bubble that was
 * open before and makes this one visible. The file-level variable current tracks the open bubble,
 * and both Dispose and OnDestroy clear it. Start sets the closing timer and listens to the camera
 * zoom, while button taps arrive through the operations registered in Describe.
 */
#include "world/social/players/OtherPlayerDetailsPanel.h"

#include <algorithm>

#include "client/services/pets/StatsService.h"
#include "client/services/social/ChatService.h"
#include "client/services/social/FriendServices.h"
#include "client/services/world/LocationServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/settings/SceneSettings.h"
#include "client/shell/camera/ZoomIn.h"
#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/followers/UIObjectFollower.h"
#include "client/shell/places/SceneController.h"
#include "core/diagnostics/Failure.h"
#include "core/diagnostics/Log.h"
#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/messages/commands/friends/PlxManageFriendRequestSvc.h"
#include "protocol/messages/commands/mail/PlxSendMessageSvc.h"
#include "protocol/model/RootConst.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/players/PlxPlayerStats.h"
#include "protocol/model/players/PlxPlayerStatsType.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/pets/IPetBehaviour.h"
#include "world/characters/players/PlayerController.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/social/players/OtherPlayerFeaturesView.h"
#include "world/social/profiles/ProfileAvatar.h"

namespace pelluna {
namespace {

constexpr const char* kAddFriendPhrase = "91";

// Weak, so it does not keep a bubble alive. RenderOtherPlayerDetails sets it, and a bubble clears
// it only while it still points to that bubble.
Weak<OtherPlayerDetailsPanel> current;

Ref<FriendServices> Friends() { return BaseController::GetSessionContext()->AddService<FriendServices>(); }

// Accepts an empty reference, so a layout without one of the buttons needs no check at the call.
void Show(const Weak<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

PELLUNA_COMPONENT(OtherPlayerDetailsPanel);

// transformToFollow, playerAvatar, player and isFriend are left out because Open and
// RenderOtherPlayerDetails fill them for each bubble.
void OtherPlayerDetailsPanel::Describe(Type<OtherPlayerDetailsPanel>& type) {
  using Self = OtherPlayerDetailsPanel;
  type.Field("worldName", &Self::worldName).Field("petName", &Self::petName).Field("rarityIcon", &Self::rarityIcon);
  type.Field("familyScore", &Self::familyScore).Field("addFriendButton", &Self::addFriendButton);
  type.Field("kickFromHome", &Self::kickFromHome).Field("inviteToTrade", &Self::inviteToTrade);
  type.Field("bubbleLifetime", &Self::bubbleLifetime).Field("zoomSensitivity", &Self::zoomSensitivity);
  type.Field("profileAvatar", &Self::profileAvatar);
  type.Operation("AddFriend", &Self::AddFriend).Operation("InitiateTrading", &Self::InitiateTrading);
  type.Operation("OnKickPlayerClicked", &Self::OnKickPlayerClicked).Operation("Dispose", &Self::Dispose);
  type.Operation("ViewAccents", &Self::ViewAccents);
}

// Opens nothing when the pet's parent is not a player controller or has no player yet, since the
// details are drawn from that player.
void OtherPlayerDetailsPanel::Open(const Weak<PlayerAvatarController>& pet) {
  const auto owner = pet->ParentController().As<PlayerController>();
  if (!owner || !owner->GetPlayer()) return;
  const auto bubble = Instantiate(Resources::Load<Template>(kTemplate), SceneObject::Find("Canvas"), Keep::Local);
  const auto panel = bubble->GetComponent<OtherPlayerDetailsPanel>();
  // The pet's model is what moves about; its object stays where the pet came in. The bubble stands on its head.
  const Weak<SceneObject> model = pet->avatar ? pet->avatar : pet->Object();
  const auto behaviour = pet->GetPetController();
  const Weak<SceneObject> head = behaviour ? behaviour->GetHead() : nullptr;
  panel->transformToFollow = head ? head : model;
  if (const auto follower = bubble->GetComponent<UIObjectFollower>()) {
    follower->SetUIProperties(panel->transformToFollow);
    follower->bearer = model;
    // Moved aside, it does not hide the player's own pet.
    if (const auto own = PlayerInstancesController::CurrentPlayerAvatar())
      follower->keptInSight = {own->avatar ? own->avatar : own->Object()};
  }
  // Comes last because it makes the bubble visible: by then the follower already has its target.
  panel->RenderOtherPlayerDetails(owner->GetPlayer(), pet->PlayerAvatar);
}

// Opens the preview directly, without a bubble: current is left alone, so an open bubble stays and
// nothing here closes the preview after a time.
void OtherPlayerDetailsPanel::OpenBabyPreview(const Weak<PlayerAvatarController>& baby) {
  if (!baby || !baby->PlayerAvatar) return;
  const auto preview = Instantiate(Resources::Load<Template>(std::string(kPreviews) + "OtherBabyPreview"),
                                   SceneObject::Find("Canvas"), Keep::Local);
  if (const auto view = preview ? preview->FindInChildren<OtherPlayerFeaturesView>() : nullptr)
    view->ShowAccents(baby->PlayerAvatar);
}

Weak<OtherPlayerDetailsPanel> OtherPlayerDetailsPanel::Current() { return current; }

bool OtherPlayerDetailsPanel::CanTrade(bool placeAllowsTrading, bool playerAllows, bool ownerAllows,
                                       PlxOID ownersCurrentPet, PlxOID tappedPet) {
  // The owner's pet id is tested by itself because RenderTradeButton passes an empty id for a
  // missing pet, and two empty ids would otherwise count as the same pet.
  return placeAllowsTrading && playerAllows && ownerAllows && ownersCurrentPet && ownersCurrentPet == tappedPet;
}

void OtherPlayerDetailsPanel::OnCreate() {
  BaseController::OnCreate();
  // Stays hidden until RenderOtherPlayerDetails has filled it, so the template's own texts are not
  // seen.
  Object()->SetActive(false);
  Show(inviteToTrade, false);
  if (worldName) worldName->SetText("");
}

void OtherPlayerDetailsPanel::Start() {
  BaseController::Start();
  StartRoutine(CloseLater());
  NotificationService<float, float>::AddListener(ZoomIn::kZoomChanged,
                                                 {this, &OtherPlayerDetailsPanel::OnCameraZoomChanged});
  // Only a player who is at home can send others out; without a session the button is hidden too.
  Show(kickFromHome, GetSession() && GetSession()->IAmHome());
}

void OtherPlayerDetailsPanel::OnDestroy() {
  NotificationService<float, float>::RemoveListener(ZoomIn::kZoomChanged,
                                                    {this, &OtherPlayerDetailsPanel::OnCameraZoomChanged});
  // The player object can outlive the bubble, so the handler added in RenderOtherPlayerDetails has
  // to be taken off here.
  if (player) player->OnPlayerTradingAllowedChanged.RemoveAll(this);
  // A newer bubble may have taken over current by now, and its entry must not be wiped.
  if (current.Get() == this) current = nullptr;
  BaseController::OnDestroy();
}

// Runs once from Start, and nothing here extends it: with the default lifetime of 3 the bubble
// goes after three seconds, even if it was used meanwhile.
Routine OtherPlayerDetailsPanel::CloseLater() {
  co_await Seconds(bubbleLifetime);
  Dispose();
}

void OtherPlayerDetailsPanel::RenderOtherPlayerDetails(Ref<IPlayer> owner, Ref<PlxPlayerAvatar> pet) {
  // Both fields are set before the buttons are rendered, because RenderTradeButton and
  // RenderAddFriendButton read them rather than the arguments.
  playerAvatar = pet;
  player = owner;
  if (profileAvatar) profileAvatar->SetData(owner, String());
  // Looked up once per rendering; a friendship that begins while the bubble is open does not
  // change it.
  isFriend = Friends()->GetFriendByFriendPlayerId(owner->PlayerId()) != nullptr;
  if (worldName) worldName->SetText(owner->WorldName());
  owner->OnPlayerTradingAllowedChanged.Add(this, &OtherPlayerDetailsPanel::Friend_OnPlayerTradingAllowedChanged);
  RenderTradeButton();
  RenderAddFriendButton();
  if (petName) {
    petName->SetText(pet->Name());
    petName->SetColor(PlxAvatar::GetTextColorForRarity(pet->rarity));
  }
  if (rarityIcon) rarityIcon->SetTexture(Resources::Load<Texture>(PlxAvatar::GetRarityIconPath(pet->rarity).View()));
  if (familyScore) {
    const auto stats = owner->GetStatsService();
    const auto stat = stats ? stats->GetStat(owner->PlayerId(), PlxPlayerStatsType::PlxValue::FAMILYSCORE) : nullptr;
    // An owner without a stats service or without this stat is shown with 0.
    familyScore->SetText(stat ? stat->level : 0);
  }
  // Works on a copy, since Dispose empties current. The comparison with this keeps a bubble that
  // is rendered again from closing itself.
  if (const auto open = current; open && open.Get() != this) open->Dispose();
  current = this;
  Object()->SetActive(true);
}

// A change of the owner's flag weighs every condition again, so that it cannot show the button where trading is not
// allowed.
void OtherPlayerDetailsPanel::Friend_OnPlayerTradingAllowedChanged(bool) { RenderTradeButton(); }

// Gathers the conditions afresh on each call. Whatever is missing, be it scene, settings, session
// or pet, counts as not allowed, so the button is hidden.
void OtherPlayerDetailsPanel::RenderTradeButton() {
  const auto scene = FindInScene<SceneController>(Inactive::Include);
  const bool placeAllows = scene && scene->Settings() && scene->Settings()->allowTrading;
  const auto me = GetSession() ? GetSession()->Player() : nullptr;
  const auto ownersPet = player ? player->GetCurrentPlayerAvatar() : nullptr;
  Show(inviteToTrade, CanTrade(placeAllows, me && me->TradingAllowed(), player && player->TradingAllowed(),
                               ownersPet ? ownersPet->oid : PlxOID(), playerAvatar ? playerAvatar->oid : PlxOID()));
}

// Hidden first and shown again only for an owner who is not yet a friend and whose pet is past the
// baby state.
void OtherPlayerDetailsPanel::RenderAddFriendButton() {
  Show(addFriendButton, false);
  if (!isFriend && playerAvatar && playerAvatar->state != PlxAvatar::STATE_BABY) Show(addFriendButton, true);
}

// The phrase goes to public chat before the request is sent, so it is said even when the request
// is then refused. On refusal the button stays, and after success it is hidden so that the request
// is not sent twice from this bubble.
Promise<> OtherPlayerDetailsPanel::AddFriend() {
  GetSessionContext()->AddService<ChatService>()->SendPublicMessage(kAddFriendPhrase, PlxSendMessageSvc::PIBBCHAT);
  const bool sent =
      co_await Friends()->ManageFriendRequest(player->PlayerId(), PlxManageFriendRequestSvc::SEND_REQUEST);
  if (!sent) {
    SystemMessageManager::DoSystemMessage("Request Limit Reached", RootConst::msg_AtPendingFriendsLimit, "Okay");
    co_return;
  }
  SystemMessageManager::DoSystemMessage("Yay", "Your request has been sent.", "Okay");
  Show(addFriendButton, false);
}

void OtherPlayerDetailsPanel::InitiateTrading() {
  const auto ownersPet = player ? player->GetCurrentPlayerAvatar() : nullptr;
  if (ownersPet && playerAvatar && ownersPet->oid == playerAvatar->oid) NotBuiltYet("trading with another player");
}

void OtherPlayerDetailsPanel::OnKickPlayerClicked() {
  Log::Info("Kick from my house name : {} oid : {}", playerAvatar->Name(), player->PlayerId());
  // The bubble may time out before the answer comes, so the callback holds a weak reference and
  // tests it before destroying.
  const Weak<SceneObject> bubble = Object();
  Object()->GetOrAddComponent<LocationServices>()->KickFromLocation({player->PlayerId()}).Done(this, [bubble] {
    if (bubble) Destroy(bubble);
  });
}

// The baby state picks the template: a baby opens "UI/Controls/OtherPlayerPanel/OtherBabyPreview",
// another pet "OtherPetPreview" from the same folder. GetPreviewPanel then receives the opened
// panel and hands it the pet.
void OtherPlayerDetailsPanel::ViewAccents() {
  const auto loader = GetComponent<LoadControl>();
  if (!loader || !playerAvatar) return;
  const bool baby = playerAvatar->state == PlxAvatar::STATE_BABY;
  loader->SetControlPath(String(std::string(kPreviews) + (baby ? "OtherBabyPreview" : "OtherPetPreview")));
  loader->OnClick({this, &OtherPlayerDetailsPanel::GetPreviewPanel}, {});
}

void OtherPlayerDetailsPanel::GetPreviewPanel(Weak<SceneObject> panel) {
  if (!panel) return;
  if (const auto view = panel->FindInChildren<OtherPlayerFeaturesView>()) view->ShowAccents(playerAvatar);
}

void OtherPlayerDetailsPanel::Dispose() {
  // Let go of before the destruction, so that Current() does not return a bubble that is on its
  // way out.
  if (current.Get() == this) current = nullptr;
  if (Object()) Destroy(Object());
}

// A growing camera size shrinks the bubble, and a falling or equal one enlarges it. With the
// default step of 0.5, a scale of 1 goes to 0.5 and is held at 0.84, or goes to 1.5 and is held at
// 1.28. As the whole range is only 0.44 wide, one such step reaches an end from anywhere in it.
void OtherPlayerDetailsPanel::OnCameraZoomChanged(float previousCameraSize, float cameraSize) {
  const float step = cameraSize > previousCameraSize ? -zoomSensitivity : zoomSensitivity;
  const float scale = std::clamp(Object()->LocalScale().x + step, kSmallest, kLargest);
  // Flat as the bubble is, a depth of zero would leave it no inverse for taps.
  Object()->SetLocalScale({scale, scale, 1});
}

}  // namespace pelluna
