/*
 * Fills the panel for one game from its catalogue tile, then waits for the game list component to
 * report the statistics before deciding how play is offered. With plays left the buttons stay as
 * they are; with none they either switch to tokens or are disabled. A click on a button comes back
 * from GameDetailsController as OnPlay or OnTokenPlay, and a token play ends in OnPlay too. OnPlay
 * packs where the pet must return to, then hands over to the opponent search or to the game
 * loader.
 */
#include "minigames/frame/arcade/ArcadeUIGameInfoPanel.h"

#include <algorithm>

#include "client/session/settings/Destination.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/loaders/BaseLoader.h"
#include "client/shell/nodes/SingletonRegistry.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "client/shell/places/ZoneController.h"
#include "client/shell/sound/MusicController.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "minigames/frame/GameTokens.h"
#include "minigames/frame/arcade/ArcadeListItem.h"
#include "minigames/frame/arcade/GameDetailsController.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/world/PlxBuilding.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/mounts/MountPlayer.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/quests/framework/QuestController.h"
#include "world/quests/games/GameLoader.h"
#include "world/quests/games/GameQuestController.h"
#include "world/quests/games/GameStartUpData.h"
#include "world/quests/groups/LFGOverlay.h"

namespace pelluna {

namespace {

// A Game.MaxPlays equal to this hides the counter; the plays left are still worked out in the same
// way.
constexpr int kUnlimitedPlays = 999;

}  // namespace

PELLUNA_COMPONENT(ArcadeUIGameInfoPanel);

void ArcadeUIGameInfoPanel::Describe(Type<ArcadeUIGameInfoPanel>& type) {
  using Self = ArcadeUIGameInfoPanel;
  type.Field("logo", &Self::logo)
      .Field("instructionsImage", &Self::instructionsImage)
      .Field("description", &Self::description);
  type.Field("instructionsDetails", &Self::instructionsDetails)
      .Field("playsLeft", &Self::playsLeft)
      .Field("buttons", &Self::buttons);
  type.Field("gameOfTheDay", &Self::gameOfTheDay).Field("gotdAmount", &Self::gotdAmount);
}

void ArcadeUIGameInfoPanel::SetData(const ArcadeListItem& arcadeItem) {
  const Ref<PlxBuilding>& building = arcadeItem.Building();
  // Kept as a field because OnGameDataLoaded needs it later, when the tile is no longer at hand.
  tokenBlocked = arcadeItem.Settings().tokenBlocked == 1;
  const auto list = Object()->AddComponent<ArcadeBuildingGameListController>();
  // The listener and the parent for the buttons are set before SetBuilding, so a result that comes
  // at once finds both in place.
  list->OnGameDataLoaded.Add(this, &ArcadeUIGameInfoPanel::OnGameDataLoaded);
  list->SetCollectionParent(buttons->Content()->Object());
  list->SetBuilding(building);

  description->SetText(arcadeItem.Settings().description);
  instructionsDetails->SetText(arcadeItem.Settings().instructions);
  ShowPicture(ArcadeListItem::PictureOf(*building, "logo"), logo);
  const Ref<PlxAsset> instructions = ArcadeListItem::PictureOf(*building, "instructions");
  ShowPicture(instructions, instructionsImage);
  // A game with no picture of how it is played shows its logo alone, in the middle, not beside an empty half.
  if (!instructions && logo && instructionsImage) {
    // Only a missing asset counts here. A picture that is still downloading keeps its half of the
    // panel.
    instructionsImage->Object()->SetActive(false);
    if (const Weak<UiRect> place = logo->Object()->GetComponent<UiRect>()) place->SetAnchors({0, 0}, {1, 1});
  }
  // Both conditions are needed: a featured building with a bonus of 0 does not show the mark.
  gameOfTheDay->SetActive(building->featured == 1 && building->bonus >= 1);
  gotdAmount->SetText(building->bonus);
}

// Without an asset the place is left as it was. Otherwise the texture is set before the picture is
// enabled, so no empty picture shows during the download. The place is captured weakly and tested,
// since it may be gone when the texture arrives.
void ArcadeUIGameInfoPanel::ShowPicture(const Ref<PlxAsset>& asset, const Weak<RawPicture>& place) {
  if (!asset) return;
  DownloadManager::LoadTexture(asset).Done(this, [place](const Ref<Texture>& texture) {
    if (!place) return;
    place->SetTexture(texture);
    place->SetEnabled(true);
  });
}

// Takes the first report and ignores later ones. With Game.MaxPlays 5 and Game.Play 3 the label
// reads "2 / 5  Plays Left."; with Game.Play 7 the difference of -2 is raised to 0, which counts
// as no plays left.
void ArcadeUIGameInfoPanel::OnGameDataLoaded(QuestController::QuestItems gameData, Controllers loaded) {
  if (std::exchange(initialized, true)) return;
  controllers = std::move(loaded);
  const int numPlays = GameQuestController::GetStat(gameData, "Game.MaxPlays");
  const int left = std::max(numPlays - GameQuestController::GetStat(gameData, "Game.Play"), 0);
  // The buttons are looked up among the children at this moment, so they must already be in the
  // list when the report comes. A game that refuses tokens has them all disabled, and for other
  // games each view changes itself to a token offer.
  if (left == 0 && tokenBlocked) {
    for (const auto& button : buttons->FindAllInChildren<Button>()) button->SetInteractable(false);
  } else if (left == 0) {
    for (const auto& view : buttons->FindAllInChildren<GameDetailsController>()) view->TokenMode();
  }
  playsLeft->Object()->SetActive(numPlays != kUnlimitedPlays);
  playsLeft->SetText(fmt::format("{} / {}  Plays Left.", left, numPlays));
}

// Collects what the game needs to bring the player back: the zone instance, the pet's place and
// its seat. It relies on a ZoneController in the scene. Without a pet the position, rotation and
// seat keep their defaults.
Ref<GameStartUpData> ArcadeUIGameInfoPanel::StartUpFor(const Weak<GameQuestController>& controller) {
  const auto data = New<GameStartUpData>();
  data->questController = controller;
  data->replays = controller->PlaysLeft();
  data->zoneInstanceILeft = data->returnZone = FindInScene<ZoneController>()->ZoneInstance();

  const auto pet = PlayerInstancesController::CurrentPlayerAvatar();
  if (!pet || !pet->avatar) return data;
  data->returnPosition = pet->avatar->Position();
  data->returnRotation = pet->avatar->Rotation();
  // This must follow the plain position above, because it replaces it for a mounted pet. The
  // rotation stays the one the pet has in the seat.
  if (const auto seat = pet->GetMountingScript()) {
    data->mountingPoint = New<PlxOIDIntPair>(seat->Id(), 0);
    // It gets off where it arrives, which must not be inside the seat.
    data->returnPosition = pet->controller->GetStartMountPosition();
  }
  return data;
}

// A two-player game creates no quest here: the overlay gets the start-up data and OnCancel as its
// way back. Any other game has its quest created first and is loaded only after that. The start-up
// data is built before either path, while the pet still stands in the zone.
Promise<> ArcadeUIGameInfoPanel::OnPlay(Weak<GameQuestController> controller, bool isTokenPlay) {
  const Ref<GameStartUpData> data = StartUpFor(controller);
  data->isToken = isTokenPlay;
  if (const auto music = SingletonRegistry::Lookup<MusicController>()) music->StopAllSound();

  if (controller->GetQuest()->isMultiplayer) {
    const auto overlay = LoadControl::Instantiate("UI/Controls/Arcade/GameInfoPvPSearching", false);
    co_return overlay->GetComponent<LFGOverlay>()->SetData(data, {this, &ArcadeUIGameInfoPanel::OnCancel});
  }
  co_await controller->CreateQuest(false, 0);
  // The player may have closed the panel while the quest was being created, and then no game may
  // load over the zone.
  if (!IsClosing() && !IsDestroyed()) BaseLoader::Add<GameLoader>()->LoadGame(data);
}

Promise<> ArcadeUIGameInfoPanel::OnTokenPlay(Weak<GameQuestController> controller) {
  if (!co_await GameTokens::Count().Succeeds()) {
    SystemMessageManager::Tell("NSF", "You don't have enough tokens");
    // The rejection travels to GameDetailsController::OnClick, whose failure handler makes the
    // button clickable again.
    throw Rejected();
  }
  // The controller or the panel may have gone during the wait; then this ends without starting a
  // game and without a rejection.
  if (controller && !IsDestroyed()) co_await OnPlay(controller, true);
}

// Besides closing the dialog this destroys the quest controllers received in OnGameDataLoaded.
// Before that report the list is empty and there is nothing to destroy. The opponent search calls
// it as well when it is cancelled.
void ArcadeUIGameInfoPanel::OnCancel() {
  OkCancelUIScript::OnCancel();
  for (const auto& controller : controllers) Destroy(controller);
}

// The step is claimed only once the statistics are in, since a click on a play button has no
// effect before that.
bool ArcadeUIGameInfoPanel::DestinationFound(const Ref<Destination>& destination) {
  return initialized && destination->type == Destination::TYPE_PLAY_ARCADE_GAME && destination->name == "PlayButton";
}

// Clicks the first play button in the order of the children. The step counts as reached even when
// there is no button to click.
Routine ArcadeUIGameInfoPanel::Execute(List<Ref<Destination>>, Ref<Destination>) {
  if (const auto first = FindInChildren<GameDetailsController>()) first->OnClick();
  Reached();
  co_return;
}

// The tutorial does not wait for a press by the player; it clicks the button itself, just as
// Execute does.
Routine ArcadeUIGameInfoPanel::Tutorial(List<Ref<Destination>> path, Ref<Destination> destination, Ref<PointerEvent>) {
  return Execute(path, destination);
}

}  // namespace pelluna
