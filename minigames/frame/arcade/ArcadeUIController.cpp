/*
 * Runs the arcade's catalogue window: it fetches the arcade zone, makes a tile for each building
 * and fills three advertising slots. Tiles start parked out of sight and load on their own; each
 * reports through SortAndAddTile, which moves it into the row of its category. A clicked tile
 * opens the info panel, which hides the window's close button until it is cancelled. Guided paths
 * use sortedItemsCount to wait for the tiles, then scroll to one by its name, and Execute clicks
 * it.
 */
#include "minigames/frame/arcade/ArcadeUIController.h"

#include "client/services/world/LocationServices.h"
#include "client/session/SessionManager.h"
#include "client/session/settings/Destination.h"
#include "client/shell/dialogs/LoadControl.h"
#include "client/shell/dialogs/OkCancelUIScript.h"
#include "client/shell/hud/GUIStackController.h"
#include "client/shell/pets/IPetBehaviour.h"
#include "client/shell/utilities/UIUtility.h"
#include "core/math/Random.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "minigames/frame/arcade/ArcadeListItem.h"
#include "minigames/frame/arcade/ArcadeUIGameInfoPanel.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/model/RootConst.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/world/PlxBuilding.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/players/PlayerController.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/quests/challenges/ChallengeDetailsController.h"

namespace pelluna {

namespace {

// Tiles wait here until they are sorted; one whose category has no row stays here.
constexpr Vector3 kParkingPlace{-1000, -1000, 0};
constexpr int kTilesWithoutArrows = 5;

using Buildings = List<Ref<PlxBuilding>>;

// A random one, or null when the list is empty, which in turn hides the slot it was meant for.
Ref<PlxBuilding> AnyOf(const Buildings& buildings) {
  return buildings.IsEmpty() ? nullptr : buildings[Random::Shared().Next(buildings.Count())];
}

}  // namespace

PELLUNA_COMPONENT(ArcadeUIController);

void ArcadeUIController::Row::Describe(Type<Row>& type) {
  type.Field("scroll", &Row::scroll).Field("left", &Row::left).Field("right", &Row::right);
}

void ArcadeUIController::Describe(Type<ArcadeUIController>& type) {
  using Self = ArcadeUIController;
  type.Field("GOTD", &Self::gotd).Field("spotlight1", &Self::spotlight1).Field("spotlight2", &Self::spotlight2);
  type.Field("mainCloseBtn", &Self::mainCloseBtn).Field("rows", &Self::rows).Field("velocity", &Self::velocity);
  type.Field("bonusText", &Self::bonusText).Field("extraBonusText", &Self::extraBonusText);
  // Tiles send these two names as messages, so they must stay the same as in ArcadeListItem.
  type.Operation("SortAndAddTile", &Self::SortAndAddTile).Operation("TileClicked", &Self::TileClicked);
  type.Operation("OnCloseButtonClick", &Self::OnCloseButtonClick);
}

void ArcadeUIController::OnCreate() {
  // After a game, both the seat and the zone open it.
  if (FindAllInScene<ArcadeUIController>().size() > 1) Destroy(Object());
}

void ArcadeUIController::Start() {
  // A duplicate that OnCreate has given up must not load tiles, add permissions or announce
  // itself.
  if (Object()->IsMarkedForDestruction()) return;
  // A challenge's window would stay open over the catalogue.
  if (const auto details = FindInScene<ChallengeDetailsController>()) {
    if (const auto dialog = details->GetComponent<OkCancelUIScript>()) dialog->OnCancel();
  }
  Object()
      ->GetOrAddComponent<LocationServices>()
      ->GetZoneById(kArcadeZone)
      .Done(this, &ArcadeUIController::GetGameList);
  permissions = GUIStackController::Current()->AddPermissions(
      {GUIElement::DressButton, GUIElement::MyPets, GUIElement::ChatMenu, GUIElement::ZoomButton});
  NotificationService<bool>::Notify("ArcadeUIOpen", true);
}

void ArcadeUIController::OnDestroy() {
  NodeController::OnDestroy();
  // A duplicate never got any permissions, and the stack itself may be gone by now.
  if (const auto stack = GUIStackController::Current(); stack && permissions) stack->RemovePermissions(permissions);
}

void ArcadeUIController::OnCloseButtonClick() {
  if (const auto session = GetSession()) {
    if (const auto player = PlayerInstancesController::GetPlayerController(session->Player()->oid)) {
      const auto avatar = player->GetCurrentAvatar();
      // An avatar that is still mounted is sent back to where its mounting began before the window
      // closes.
      if (avatar && avatar->GetMountingScript()) avatar->controller->Move(avatar->controller->GetStartMountPosition());
      player->SetBusyStatus({});
    }
    session->SetMaxVisibility(SessionManager::kMaxVisibility);
  }
  Destroy(Object());
}

// Tiles

void ArcadeUIController::GetGameList(Ref<PlxZone> arcadeZone) {
  // The answer can come after the window was closed, or without a zone.
  if (IsDestroyed() || !arcadeZone) return;
  zone = arcadeZone;
  const auto tileTemplate = Resources::Load<Template>("UI/Controls/ArcadeListItem");
  for (const Ref<PlxBuilding>& building : zone->buildings) {
    const Weak<SceneObject> tile = Instantiate(tileTemplate, Object());
    tile->SetLocalPosition(kParkingPlace);
    // Guided paths name a game by its building's oid, and FindTile compares that with the object's
    // name.
    tile->SetName(building->oid.ToString());
    AddObject(building->oid, tile);
    tile->GetComponent<ArcadeListItem>()->SetData(building, Object());
  }
  // The number of tiles still to be sorted; SortAndAddTile counts it down.
  sortedItemsCount = GetObjectsCount();
  FillPromoSlots();
  initialized = true;
}

void ArcadeUIController::FillPromoSlots() {
  // The pool for slots that have no game assigned. Games marked for spotlight 1 or 2 stay out of
  // it, so that neither fills the other's slot by chance.
  Buildings general =
      zone->buildings.Where([](const auto& game) { return game->spotlight != 1 && game->spotlight != 2; });
  const auto featured = AnyOf(zone->buildings.Where([](const auto& game) { return game->featured == 1; }));
  // Keeps the game of the day from being drawn again for a spotlight.
  general.Remove(featured);
  SetFeatured(featured);

  for (const int number : {1, 2}) {
    auto chosen = AnyOf(zone->buildings.Where([&](const auto& game) { return game->spotlight == number; }));
    // The drawn game leaves the pool. If no game is marked for either slot and slot 1 draws A,
    // slot 2 draws from the rest and cannot show A as well. An empty pool gives null.
    if (!chosen) general.Remove(chosen = AnyOf(general));
    Advertise(number == 1 ? spotlight1 : spotlight2, chosen);
  }
}

/// A slot that has no game is hidden.
void ArcadeUIController::Advertise(const Weak<ArcadeListItem>& slot, const Ref<PlxBuilding>& building) {
  slot->Object()->SetActive(building != nullptr);
  if (!building) return;
  slot->SetData(building, Object());
  slot->promoSlot = true;
}

void ArcadeUIController::SetFeatured(const Ref<PlxBuilding>& building) {
  Advertise(gotd, building);
  // A bonus of 25 shows as "25%"; with 0, or no game at all, the text is emptied and its companion
  // hidden.
  const bool hasBonus = building && building->bonus > 0;
  bonusText->SetText(hasBonus ? fmt::format("{}%", building->bonus) : "");
  extraBonusText->SetActive(hasBonus);
}

void ArcadeUIController::SortAndAddTile(Weak<ArcadeListItem> tile) {
  // Counted before the category is looked at, so that a tile without a row does not hold up the
  // guided paths.
  --sortedItemsCount;
  if (!rows.Contains(tile->Settings().category)) return;
  const Row& row = rows.At(tile->Settings().category);
  const Weak<SceneObject> content = row.scroll->Content()->Object();
  tile->Object()->SetParent(content, Keep::Local);
  // A row shows from its first tile on.
  row.scroll->Object()->Parent()->SetActive(true);
  // True only once, when the sixth tile comes in. A test for "more than five" would run ShowArrows
  // for the seventh as well and add a second click handler to each arrow.
  if (content->ChildCount() == kTilesWithoutArrows + 1) ShowArrows(row);
}

void ArcadeUIController::ShowArrows(const Row& row) {
  // The arrows differ only in sign: left flings with the velocity as set, right with its negative.
  for (const auto& [arrow, speed] : {std::pair(row.left, velocity), std::pair(row.right, -velocity)}) {
    arrow->Object()->SetActive(true);
    // The scroll view is copied into the handler, which outlives the reference to the row.
    arrow->onClick.Add(this, [this, scroll = row.scroll, speed] { StartRoutine(Fling(scroll, speed)); });
  }
}

Routine ArcadeUIController::Fling(Weak<ScrollView> scroll, float speed) {
  // Ends any motion left from an earlier fling or drag, so the new speed starts from rest. The
  // ends are clamped while the speed is set and become elastic again a frame later.
  scroll->StopMovement();
  co_await FrameEnd();
  scroll->SetEnds(ScrollEnds::Clamped);
  co_await FrameEnd();
  scroll->SetVelocity({speed, 0});
  co_await FrameEnd();
  scroll->SetEnds(ScrollEnds::Elastic);
}

void ArcadeUIController::TileClicked(Weak<ArcadeListItem> tile) {
  const auto panel =
      LoadControl::Instantiate("UI/Controls/GameInfoPanel", false)->GetComponent<ArcadeUIGameInfoPanel>();
  panel->OnCancelCallback({this, &ArcadeUIController::OnGameInfoPanelCancelled});
  panel->SetData(*tile);
  // Hidden while the panel is open; the cancel callback registered above brings it back.
  mainCloseBtn->SetActive(false);
}

void ArcadeUIController::OnGameInfoPanelCancelled() {
  // The button is held weakly and may be gone by the time the panel is cancelled.
  if (mainCloseBtn) mainCloseBtn->SetActive(true);
}

// Guided paths

Weak<ArcadeListItem> ArcadeUIController::FindTile(const String& name) {
  // Searches the whole scene, because sorted tiles have moved from this object into the rows.
  for (const Weak<ArcadeListItem>& tile : FindAllInScene<ArcadeListItem>()) {
    if (tile->Object()->Name() == name) return tile;
  }
  return nullptr;
}

bool ArcadeUIController::DestinationFound(const Ref<Destination>& destination) {
  // Before GetGameList has finished there is no zone to search, and ShowIntroGame relies on it.
  if (!initialized || destination->type != Destination::TYPE_SELECT_ARCADE_GAME) return false;
  if (destination->name == "ZapIntro") return ShowIntroGame(*destination);

  // A row still changes while tiles come in, so the search waits until all have been counted;
  // otherwise the position snapped to could shift.
  const Weak<ArcadeListItem> tile = sortedItemsCount < 1 ? FindTile(destination->name) : nullptr;
  const Weak<ScrollView> row = tile ? tile->FindInParents<ScrollView>() : nullptr;
  // A tile that lies in no scroll view cannot be scrolled to and does not count as found.
  if (!row) return false;
  UIUtility::SnapTo(row, tile->Object());
  // The rows themselves lie in a list that is taller than the window.
  if (const auto list = row->Object()->Parent()->FindInParents<ScrollView>()) list->Reveal(*UiRect::Of(row->Object()));
  return true;
}

/// The prize wheel covers the game of the day, and the destination becomes its tile.
bool ArcadeUIController::ShowIntroGame(Destination& destination) {
  const auto building = zone->buildings.Find([](const auto& game) { return game->oid == RootConst::zap_game_OID; });
  if (!building) return false;
  // A copy of the game of the day's slot under the same parent, so the slot itself keeps its own
  // game.
  const Weak<ArcadeListItem> tile = Instantiate(gotd, gotd->Object()->Parent());
  Advertise(tile, building);
  // Execute looks its tile up by the destination's name, so the caller's object is changed to lead
  // there.
  destination.name = tile->Object()->Name();
  // These belong to the game of the day and would be wrong on the copy.
  for (const char* mark : {"Num", "Bonus"}) {
    if (const auto child = tile->Object()->FindChild(mark)) child->SetActive(false);
  }
  return true;
}

Routine ArcadeUIController::Execute(List<Ref<Destination>>, Ref<Destination> current) {
  // The step counts as reached even when no tile has the name, so the path goes on instead of
  // waiting.
  if (const auto tile = FindTile(current->name)) tile->OnButtonClick();
  Reached();
  co_return;
}

Routine ArcadeUIController::Tutorial(List<Ref<Destination>> path, Ref<Destination> destination, Ref<PointerEvent>) {
  // A tutorial step does the same as a guided one; the press is not used.
  return Execute(path, destination);
}

}  // namespace pelluna
