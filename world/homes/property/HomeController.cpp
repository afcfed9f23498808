/*
 * Builds the scene of a home around one property and then answers questions about whichever
 * property is current. SetPlayerHome and the landing fields come first; BuildHome then picks the
 * landing property, loads its template, lets its HomeTheme fill the yard, and finally activates
 * the landing tile and hands the landing to the base class. Built properties are registered under
 * their ids, which is how GetHomeTheme finds them, and the queries are passed on to the theme of
 * the current one. Meanwhile the controller listens for new pets and for memory warnings.
 */
#include "world/homes/property/HomeController.h"

#include "client/services/homes/HomeServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "client/shell/loaders/LoadingScreenManager.h"
#include "client/shell/places/SpawnPoints.h"
#include "engine/assets/Resources.h"
#include "engine/platform/MemoryWarning.h"
#include "engine/scene/Template.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/messages/world/pushes/PlxAddObjectNotify.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/geometry/CorvantaConversion.h"
#include "protocol/model/geometry/PlxObjectPosition.h"
#include "protocol/model/homes/PlxPlayerHome.h"
#include "protocol/model/homes/PlxPlayerMaze.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "protocol/model/templates/PlxHomeTheme.h"
#include "world/characters/babies/BabyAtHomeRecipient.h"
#include "world/homes/property/HomeSettings.h"
#include "world/homes/property/HomeTheme.h"

namespace pelluna {
namespace {

using PetBus = NotificationService<Weak<SceneObject>>;

constexpr const char* kPlayerInstantiated = "PlayerInstantiated";

void WarnOfLowMemory(std::string_view view) {
  SystemMessageManager::DoSystemMessage(
      "Not enough memory!",
      fmt::format("Your device is running out of memory. We’ve switched you to {} view to improve your experience.",
                  view),
      "Okay", 2);
}

}  // namespace

PELLUNA_COMPONENT(HomeController);

void HomeController::Describe(Type<HomeController>& type) {
  // The wrapper drops the promise of SetActiveHomeTheme, so a caller that goes by the operation's
  // name cannot wait for the tile.
  type.Operation(
      "SetActiveHomeTheme", +[](HomeController& self, Ref<PlxPlayerMaze> property, Vector3 position,
                                Ref<PlxPlayerAvatar> pet) { self.SetActiveHomeTheme(property, position, pet); });
}

void HomeController::Start() { MemoryWarning::Received().Add(this, &HomeController::OnLowMemory); }

void HomeController::OnDestroy() {
  SceneController::OnDestroy();
  UnSubscribe(PlxAddObjectNotify::kChannel, {this, &HomeController::OnAddObjectNotify});
  // OnPlayerInstantiated removes this listener itself; this covers a home that is left before any
  // pet has appeared.
  PetBus::RemoveListeners(kPlayerInstantiated, this);
  DestroyLandingActions();
  MemoryWarning::Received().RemoveAll(this);
}

void HomeController::SetPlayerHome(Ref<PlxPlayerHome> home) {
  playerHome = home;
  // A null id selects the default property, so the assets follow its theme wherever the player is
  // going to land. Without a default property the old container stays.
  if (const auto property = FindLandingYard(nullptr)) assetContainer = property->homeTheme;
}

Ref<PlxPlayerMaze> HomeController::CurrentPlayerMaze() const { return playerHome->CurrrentPlayerMaze(); }

// Deals the street places out alternately to the right and left of the middle. Five properties,
// oldest first, get the places 2, 3, 1, 4, 0; four get 1, 2, 0, 3. The places are therefore
// distinct and run from 0 to the count less one. An empty list is left as it is.
void HomeController::AssignOrdinals(List<Ref<PlxPlayerMaze>> properties) {
  properties.SortBy([](const auto& property) { return property->createDate; });
  const int middle = (properties.Count() - 1) / 2;
  for (int k = 0; k < properties.Count(); ++k) {
    properties[k]->aquisitionOrdinal = k;
    properties[k]->streetOrdinal = k % 2 == 1 ? middle + (k + 1) / 2 : middle - k / 2;
  }
}

Ref<PlxPlayerMaze> HomeController::FindLandingYard(PlxOID id) const {
  const auto withId = [&](PlxOID wanted) {
    return playerHome->Properties().Find([&](const auto& property) { return property->oid == wanted; });
  };
  const auto property = id ? withId(id) : nullptr;
  // An id that the home does not have falls back on the default property too. The result is null
  // only if that one is missing as well.
  return property ? property : withId(playerHome->defaultPlayerMazeID);
}

Promise<> HomeController::BuildHome() {
  // Both listeners are in place before the first wait, so that a pet that appears during the
  // loading is not missed.
  Subscribe(PlxAddObjectNotify::kChannel, {this, &HomeController::OnAddObjectNotify});
  PetBus::AddListener(kPlayerInstantiated, {this, &HomeController::OnPlayerInstantiated});
  AssignOrdinals(playerHome->Properties());
  const auto property = FindLandingYard(landingPlayerMaze);
  if (!property) throw Rejected("The home has no property to land in");
  // Must precede the building: CurrentHomeTheme and NotifyLoadingStatus go by the current
  // property, and loading reports of any other are dropped.
  playerHome->SetCurrrentPlayerMaze(property);

  Pets pets;
  // In someone else's home the list stays empty, since the session's player has no pets to
  // contribute there.
  if (GetSession()->IAmHome()) {
    pets = GetSession()->Player()->GetPlayerAvatarsImmediate().Where(
        [&](const auto& pet) { return pet->buildingID == landingPlayerMaze; });
  }
  co_await property->InitializeAvatars(pets);
  co_await LoadSettings();
  co_await BuildYard(property);
  FinalizeBuild(property);
}

Promise<> HomeController::BuildYard(Ref<PlxPlayerMaze> property) {
  const auto asset = DownloadManager::FirstAsset(property->homeTheme, AssetKinds::kTemplate);
  const auto object = Instantiate(co_await DownloadManager::LoadAsset<Template>(asset));
  object->SetName(property->oid.ToString());
  const auto theme = object->GetComponent<HomeTheme>();
  theme->SetId(property->oid);
  theme->SetParentController(this);
  // Registered before the waits below, so that GetHomeTheme finds the yard while its rooms are
  // still loading.
  AddObject(property->oid, object);

  co_await theme->BuildHomeSpace(playerHome->playerAvatarCount, Object(), property);
  co_await theme->PlaceSharedItems();
  // The loading screen may be gone by the time the items stand.
  if (const auto screen = loadingScreenManager) screen->UpdatePostLoad(property->oid.ToString());
}

void HomeController::FinalizeBuild(const Ref<PlxPlayerMaze>& property) {
  const auto theme = GetHomeTheme(property->oid);
  // Needs the placed items, hence its place after BuildYard. An item that is not found gives zero,
  // not the earlier landing position. Both calls below use the result.
  if (landingObjectId) landingPosition = theme->GetPlacedItemPosition(landingObjectId).value_or(Vector3::Zero());
  theme->BuildNavMesh();
  // Not awaited: the end of loading is announced without waiting for the tile.
  SetActiveHomeTheme(property, landingPosition, nullptr);
  OnEndLoading(property->playerId, property->playerId, property->oid, landingPosition, landingRotation, landingParent,
               landingObjectId);
}

// The property must have been built, as its theme is used without a check.
Promise<Weak<HomeTheme>> HomeController::SetActiveHomeTheme(Ref<PlxPlayerMaze> property, Vector3 position,
                                                            Ref<PlxPlayerAvatar> switchTo) {
  const auto theme = GetHomeTheme(property->oid);
  HomePieces::SetActive(theme->Object()->FindChild("Customizations"), true);
  co_await theme->SetCurrentTile(position, switchTo);
  co_return theme;
}

Promise<> HomeController::SwitchActiveHomeTheme(Ref<PlxPlayerAvatar> newPlayerAvatar, bool) {
  const Vector3 position = CorvantaConversion::ToVexoVector3(newPlayerAvatar);
  // Read before the switch, so that the comparison below can tell whether the pet stands in
  // another property. A pet without a building id leads to the default one.
  const auto before = CurrentPlayerMaze();
  const auto theme =
      co_await SetActiveHomeTheme(FindLandingYard(newPlayerAvatar->buildingID), position, newPlayerAvatar);
  theme->MoveCamera(position, CurrentPlayerMaze() != before);
}

Weak<HomeTheme> HomeController::GetHomeTheme(PlxOID playerMazeId) const {
  const auto object = GetObject(playerMazeId);
  return object ? object->GetComponent<HomeTheme>() : nullptr;
}

Weak<HomeTheme> HomeController::CurrentHomeTheme() const {
  return CurrentPlayerMaze() ? GetHomeTheme(CurrentPlayerMaze()->oid) : nullptr;
}

// This and the queries down to SetActiveUI use the current theme unchecked. They may be called
// only while a current property is built.
bool HomeController::GetLoadingStatus() const { return CurrentHomeTheme()->LoadingStatus(); }

Weak<FloorController> HomeController::CurrentFloor() const { return CurrentHomeTheme()->CurrentFloor(); }

Vector3 HomeController::GetCurrentTileCenter() const { return CurrentHomeTheme()->GetCurrentTile()->GetCenterTile(); }

std::optional<Bounds> HomeController::FindEmptySpace(int length, int width) const {
  return CurrentHomeTheme()->FindEmptySpace(length, width);
}

Vector3 HomeController::GetMapAnchorPosition() const { return CurrentHomeTheme()->GetMapCameraLocation(); }

void HomeController::SetActiveUI(bool active, bool mapMode, MapMode::Mode state,
                                 const Weak<BabyAtHomeRecipient>& recipient) {
  CurrentHomeTheme()->SetActiveUI(active, mapMode, state, recipient);
}

void HomeController::NotifyLoadingStatus(bool status, PlxOID yardId) {
  // Yards other than the current one can report too, but listeners hear only about the one the
  // player is in.
  if (CurrentPlayerMaze() && CurrentPlayerMaze()->oid == yardId) OnLoadingStatusChanged.Raise(status);
}

// Each earlier property accounts for kPetsPerProperty pets, and only the rest, n, counts for this
// one. The yard grows at 2, 3, 4, 6 and 11 pets. In the first property 5 pets give a requirement
// of 6; in the second, n = 3 gives kPetsPerProperty + 4, because the answer counts the pets of the
// whole home. From n = 11 on it is 0, as no step is left.
HomeController::AvatarNeeds HomeController::NeedsOf(int pets, int acquisitionOrdinal, int rooms) {
  const int earlier = PropertyGrid::kPetsPerProperty * acquisitionOrdinal;
  const int n = pets - earlier;
  const int nextStep = n >= 6 ? 11 : n >= 4 ? 6 : n == 3 ? 4 : n == 1 ? 2 : 3;
  PropertyGrid grid;
  // The grid is sized for the present pets, so its capacity is what the yard could hold now, to be
  // compared with the rooms it has.
  grid.Resize(n);
  return {.requiredAvatars = n >= 11 ? 0 : earlier + nextStep,
          .roomToGrow = rooms != grid.RoomCapacity(),
          .cannotGrow = rooms == PropertyGrid::kMostRooms};
}

HomeController::AvatarNeeds HomeController::GetAvatarNeeds(const Ref<PlxPlayerMaze>& yard) const {
  // Relies on AssignOrdinals having numbered the properties, and on the yard being built.
  return NeedsOf(playerHome->playerAvatarCount, yard->aquisitionOrdinal, GetHomeTheme(yard->oid)->CurrentNoOfRooms());
}

List<Ref<PlxPlayerItem>> HomeController::GetEmptyItems(const std::function<bool(const Ref<PlxPlayerItem>&)>& filter,
                                                       const Ref<PlxPlayerAvatar>& excludeAvatar) const {
  const auto services = CurrentHomeTheme()->Services();
  // Leaving a pet out of the list makes the item it occupies count as free, so that its own place
  // can be offered to it again.
  const Pets pets = CurrentPlayerMaze()->GetPlayerAvatarsImmediate().Where(
      [&](const auto& pet) { return !excludeAvatar || pet->oid != excludeAvatar->oid; });
  const auto empty = services->GetAvailableItems(services->GetAvatarParentItems(pets));
  // An empty filter lets everything through.
  return filter ? empty.Where(filter) : empty;
}

Promise<HomeController::Pets> HomeController::SelectMazeAvatars(Pets playerAvatars, Ref<PlxPlayerMaze> playerMaze,
                                                                Weak<HomeTheme> parent) {
  const auto items = co_await parent->Services()->GetItems();
  const PlxOID defaultId = playerHome->defaultPlayerMazeID;
  const Pets selected = playerAvatars.Where([&](const Ref<PlxPlayerAvatar>& pet) {
    // A pet on an item belongs where that item is, whatever its building id says. The building id
    // counts only for pets that are on no item.
    if (pet->parentID) return items.Any([&](const auto& item) { return item->oid == pet->parentID; });
    return pet->buildingID ? pet->buildingID == playerMaze->oid : CurrentPlayerMaze()->oid == defaultId;
  });
  for (const auto& pet : selected) {
    const float x = CorvantaConversion::ToVexoVector3(pet).x;
    // Only the x axis is tested, and the borders count as outside: on a lot 40 wide, 0 and 40 are
    // astray and 39.9 is not. Pets on an item are exempt.
    const bool isAstray = !pet->parentID && (x <= 0 || x >= playerMaze->lotSize.x);
    if (isAstray && playerMaze->oid == defaultId) MoveToSpawnPoint(pet, parent);
  }
  // The list holds the pets as they were passed in; a move reaches them only through the player's
  // UpdateAvatar.
  co_return selected;
}

void HomeController::MoveToSpawnPoint(const Ref<PlxPlayerAvatar>& pet, const Weak<HomeTheme>& property) {
  const auto spawn =
      CorvantaConversion::ToCorvantaObjectPosition(property->GetSpawnPoints()->GetRandomSpawnPoint()->Position());
  // The new place is written to a second object, so `pet` is not altered here.
  const auto moved = New<PlxPlayerAvatar>(pet);
  moved->x = spawn->x;
  moved->y = spawn->y;
  moved->z = spawn->z;
  // Set along with the position, so that from now on the pet is matched to this property by its
  // building id.
  moved->buildingID = property->Id();
  GetSession()->Player()->UpdateAvatar(moved);
}

void HomeController::OnPlayerInstantiated(Weak<SceneObject> pet) {
  // Listens once: the camera jumps to the first pet that appears, and later ones do not move it.
  PetBus::RemoveListeners(kPlayerInstantiated, this);
  if (const auto theme = CurrentHomeTheme()) theme->MoveCamera(pet->Position(), true);
  DisplayUnplacedBabies(GetSession()->Player()->GetPlayerAvatarsImmediate());
}

void HomeController::DisplayUnplacedBabies(Pets pets) {
  Pets babies = pets.Where([](const auto& pet) { return pet->state == PlxAvatar::STATE_BABY && !pet->parentID; });
  // Visitors are not told about babies that wait for a place.
  if (babies.IsEmpty() || !GetSession()->IAmHome()) return;
  // The newest baby comes first.
  babies.SortByDescending([](const auto& pet) { return pet->createTS; });
  BabyAtHomeRecipient::Announce(babies);
}

void HomeController::OnAddObjectNotify(Ref<PlxClientNotify> notify) {
  const auto push = notify.As<PlxAddObjectNotify>()->Body();
  const bool isNewPet =
      push->pid == playerHome->playerID && push->instanceID.ObjectType() == PlxZqObjectTypes::PLAYER_AVATAR;
  // Only visitors need the push to make the yard grow; in one's own home it is ignored here.
  if (!isNewPet || playerHome->playerID == GetSession()->Player()->oid) return;
  const auto theme = CurrentHomeTheme();
  // The count is raised before it is passed on, so with 4 pets the yard is updated for 5. A pet
  // that arrives in another property changes nothing here.
  if (theme && theme->Id() == push->parentInstanceID) theme->UpdateHomeSpace(++playerHome->playerAvatarCount);
}

// Each warning lowers the room display by one step: a setting of 3 drops to 1, the next warning
// takes it to 0, and after that the setting and the player are left alone. Unused resources are
// released every time, after the setting has changed.
void HomeController::OnLowMemory() {
  const auto setting = GetSessionContext()->GetEvent<RoomDisplayCountEvent>();
  const float shown = setting->CurrentValue();
  if (shown > 0) {
    setting->SetCurrentValue(shown > 1 ? 1 : 0);
    WarnOfLowMemory(shown > 1 ? "four room" : "one room");
  }
  Resources::ReleaseUnused();
}

}  // namespace pelluna
