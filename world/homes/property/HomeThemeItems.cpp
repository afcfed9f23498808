// How the tiles of a property are filled with items and pets, and follow the item service.

#include <utility>

#include "client/services/homes/HomeServices.h"
#include "client/session/SessionManager.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/loaders/LoadingScreenManager.h"
#include "client/shell/places/SpawnPoints.h"
#include "core/diagnostics/Failure.h"
#include "core/diagnostics/Log.h"
#include "engine/assets/Resources.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/geometry/CorvantaConversion.h"
#include "protocol/model/geometry/PlxObjectPosition.h"
#include "protocol/model/homes/PlxPlayerHome.h"
#include "protocol/model/homes/PlxPlayerMaze.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/characters/players/PlayerInstancesController.h"
#include "world/characters/vehicles/MountOnMobileObject.h"
#include "world/homes/placement/PlacedItemController.h"
#include "world/homes/placement/PresentablesController.h"
#include "world/homes/property/HomeController.h"
#include "world/homes/property/HomeSettings.h"
#include "world/homes/property/HomeTheme.h"
#include "world/homes/property/TileContents.h"
#include "world/homes/yards/BackgroundGroup.h"
#include "world/items/awards/HarvestableItem.h"

namespace pelluna {
namespace {

using Item = HomeTheme::Item;

// Items of this category are the rooms themselves, so OnAddItem sends them to AddRoom and AddItem
// never puts them inside a tile.
bool IsRoomItem(const Item& item) { return HomePieces::HasCategory(item, "Rooms"); }

// Adds the oid of the item and of each attached item that can be harvested. Only direct
// attachments are looked at, not what is attached to those, and an item without a template is
// passed over.
void CollectHarvestables(const Item& item, List<PlxOID>& ids) {
  const auto isHarvestable = [](const Item& each) { return each->item && each->item->IsHarvestable(); };
  if (isHarvestable(item)) ids.Add(item->oid);
  for (const Item& attached : item->attachedItems.Where(isHarvestable)) ids.Add(attached->oid);
}

/// The shelf of `parent` that holds, or is to hold, the item.
Weak<FloorController> ShelfFor(const Weak<TileContents>& contents, const Item& parent, const Item& item) {
  // Without a tile there is nothing to search. A match needs both the parent's oid and the
  // ordinal, because one piece of furniture can have several shelves that differ only by ordinal.
  if (!contents) return nullptr;
  for (const auto& shelf : contents->FindAllInChildren<PresentablesController>()) {
    if (shelf->Id() == parent->oid && shelf->GetOrdinal() == item->ordinal) return shelf;
  }
  return nullptr;
}

}  // namespace

// The room ordinal counts cells row by row, seven to a row, so ordinal 10 gives row 10 / 7 = 1 and
// column 10 % 7 = 3.
Cell HomeTheme::CellOf(const Item& item) { return Cell::OfRoomOrdinal(item->GetRoomOrdinal()); }

// Each subscription here has its counterpart in StopListening, so a handler added to one must be
// added to the other. The flag set at the end tells StopListening that there is something to undo.
void HomeTheme::ListenToItems() {
  services->SubscribeToAdds({this, &HomeTheme::OnAddItem});
  services->SubscribeToRemoves({this, &HomeTheme::OnItemRemove});
  services->SubscribeToTransfers({this, &HomeTheme::OnItemTransferred});
  services->SubscribeToUpdates({this, &HomeTheme::OnItemUpdate});
  services->OnParentUpdated.Add(this, &HomeTheme::OnParentUpdated);
  services->OnParentChanged.Add(this, &HomeTheme::OnItemParentChanged);
  listensToItems = true;
}

// The two maze events are released on every call, while the item subscriptions are released only
// if ListenToItems ran. Exchanging the flag also makes a second call stop before the service.
void HomeTheme::StopListening() {
  playerMaze->OnAddPropertyAttribute.RemoveAll(this);
  playerMaze->OnRemovePropertyAttribute.RemoveAll(this);
  // A home left before its rooms came never followed its items.
  if (!std::exchange(listensToItems, false)) return;
  services->UnSubscribeToAdds({this, &HomeTheme::OnAddItem});
  services->UnSubscribeToRemoves({this, &HomeTheme::OnItemRemove});
  services->UnSubscribeToTransfers({this, &HomeTheme::OnItemTransferred});
  services->UnSubscribeToUpdates({this, &HomeTheme::OnItemUpdate});
  services->OnParentUpdated.RemoveAll(this);
  services->OnParentChanged.RemoveAll(this);
}

// Brings every tile in line with the current view: tiles that came into view are loaded, tiles
// that left it are unloaded, and the rest only have their components switched. With `overridden`
// all tiles are shown, but none is loaded or unloaded and the loading status stays untouched.
Promise<> HomeTheme::ToggleSurroundingTiles(bool overridden, bool switchAvatar) {
  if (!overridden) SetLoadingStatus(true);
  const DisplayMode mode = RoomDisplayCountEvent::Mode();
  std::vector<PromiseBase> loads;
  for (const auto& contents : tiles) {
    if (!contents) continue;
    const Ref<Tile> tile = contents->GetTile();
    const bool visible = IsTileVisible(tile);
    contents->EnableComponents(visible || overridden);
    // The map shows every tile without loading it, so what is loaded is kept apart from what is in view.
    if (!overridden && visible != tile->isLoaded) {
      // The flag changes before the load has finished, so a further call made while this one waits
      // does not start the same load again.
      tile->isLoaded = visible;
      visible ? loads.push_back(LoadTile(tile, switchAvatar)) : UnloadTile(contents);
    }
    contents->EnableSharedComponents(tile->row, tile->column, currentTile, mode);
    tile->isVisible = visible;
  }
  // Comes after the loop so that assets of the tiles unloaded in this pass can be let go together.
  Resources::ReleaseUnused();
  if (background) {
    Guarded("showing the scenery",
            [&] { background->SetCurrentTile(currentTile, overridden ? DisplayMode::FullYard : mode); });
  }
  // Waits for every load to end, whether it worked or not, so that one failed tile does not leave
  // the loading status on.
  co_await AllSettled(loads);
  if (!overridden) SetLoadingStatus(false);
}

// Fills a tile in three stages: the items that its pets sit on, then the pets, then the other
// items. Pets are added only if all the seats could be placed, but the remaining items are loaded
// even when the seats or pets failed.
Promise<> HomeTheme::LoadTile(Ref<Tile> tile, bool switchAvatar) {
  const Pets pets = SelectTileAvatars(tile);
  const Items seats = services->GetAvatarParentItems(pets);
  const auto loadingScreen = Home()->loadingScreenManager;
  for (const auto& pet : pets) {
    // The current pet gets no progress entry of its own.
    if (!loadingScreen || pet->oid == playerMaze->currentPlayerAvatarId) continue;
    loadingScreen->InitPostLoadProgress(pet->oid.ToString(), "Loading Pets");
  }
  if (co_await PlaceHomeItems(seats).Succeeds()) co_await AddInactiveAvatars(pets, switchAvatar).Succeeds();
  // The property's object may have been destroyed during the waits above, so it is tested before
  // more items are built under it.
  if (Object()) co_await LoadRemainingItems(tile, seats);
}

void HomeTheme::UnloadTile(const Weak<TileContents>& contents) {
  // Shared items are left standing, because PlaceSharedItems adds them regardless of which tiles
  // are in view.
  contents->CleanItems(true);
  const auto players = PlayerInstancesController::Instance();
  const auto activePet = GetSession()->Player()->activePlayerAvatar;
  if (!players) return;
  players->RemoveInactiveAvatars(playerMaze->playerId, activePet ? activePet->oid : nullptr,
                                 SelectTileAvatars(contents->GetTile()));
}

// Picks the pets that belong to this tile, by seat or by position. A seated pet goes with the tile
// of its seat, whatever its own coordinates say, and if the service does not know the seat the pet
// is in no tile.
HomeTheme::Pets HomeTheme::SelectTileAvatars(const Ref<Tile>& tile) const {
  const bool isDefault = Home()->PlayerHome()->defaultPlayerMazeID == playerMaze->oid;
  return playerMaze->GetPlayerAvatarsImmediate().Where([&](const Ref<PlxPlayerAvatar>& pet) {
    if (pet->parentID) {
      const Item seat = services->GetDataObject(pet->parentID);
      return seat && seat->GetRoomOrdinal() == tile->index;
    }
    // A pet without a building counts as living in the player's default maze, so it shows up in
    // one property and not in all of them.
    const bool livesHere = pet->buildingID ? pet->buildingID == playerMaze->oid : isDefault;
    return livesHere && tile->Contains(CorvantaConversion::ToVexoVector3(pet));
  });
}

// Gives every pet a usable position before handing them over. A pet at exactly zero, or outside
// the maze's boundary in x or z, is moved to a random spawn point; height is not checked. The new
// coordinates are written into the pet's own record, so later calls of SelectTileAvatars see them
// too.
Promise<> HomeTheme::AddInactiveAvatars(Pets pets, bool includingCurrent) {
  if (pets.IsEmpty()) co_return;
  const Vector3 min = playerMaze->minBoundary;
  const Vector3 max = playerMaze->maxBoundary;
  for (const auto& pet : pets) {
    const Vector3 at = CorvantaConversion::ToVexoVector3(pet);
    if (at != Vector3::Zero() && at.x >= min.x && at.x <= max.x && at.z >= min.z && at.z <= max.z) continue;
    Log::Info("minBoundary = ({}, {}, {}) maxBoundary = ({}, {}, {})", min.x, min.y, min.z, max.x, max.y, max.z);
    const auto spawn =
        CorvantaConversion::ToCorvantaObjectPosition(GetSpawnPoints()->GetRandomSpawnPoint()->Position());
    pet->x = spawn->x;
    pet->y = spawn->y;
    pet->z = spawn->z;
  }
  co_await PlayerInstancesController::Instance()->AddInactiveAvatars(playerMaze->playerId, pets, includingCurrent);
}

// Before there is a current tile everything is placed. After that, an item is built only if its
// tile is in view or it is shared. The joined promise fails when one item fails, which is what
// makes LoadTile skip the pets.
Promise<> HomeTheme::PlaceHomeItems(Items items) {
  std::vector<PromiseBase> added;
  for (const Item& item : items) {
    if (!currentTile || IsTileVisible(GetTile(CellOf(item))) || IsItemShared(item)) added.push_back(AddItem(item));
  }
  return All(added);
}

Promise<> HomeTheme::LoadRemainingItems(Ref<Tile> tile, Items loadedItems) {
  // The view may have moved on while seats and pets were loading, in which case the tile's other
  // items are not built.
  if (currentTile && !IsTileVisible(tile)) co_return;
  std::vector<PromiseBase> added;
  auto harvestables = List<PlxOID>::Create();
  for (const Item& item : services->GetAvailableItems(loadedItems)) {
    // Shared items are left out once there is a current tile, since PlaceSharedItems brings them
    // in; otherwise they would be built twice.
    if (item->GetRoomOrdinal() != tile->index || (currentTile && IsItemShared(item))) continue;
    CollectHarvestables(item, harvestables);
    added.push_back(AddItem(item));
  }
  // The state update below must find the items' objects in place, so it waits for all of them, and
  // items that failed do not hold it back. It then goes out once for the whole tile.
  co_await AllSettled(added);
  if (Object() && !harvestables.IsEmpty()) HarvestableItem::TriggerStateUpdate(harvestables, services);
}

Promise<> HomeTheme::PlaceSharedItems() {
  std::vector<PromiseBase> added;
  for (const Item& item : co_await services->GetItems()) {
    if (IsItemShared(item)) added.push_back(AddItem(item));
  }
  co_await AllSettled(added);
}

// Shared items are those whose container type lies between the two named ones, both included. The
// test relies on the order of the enum, so a container type inserted between them becomes shared
// as well.
bool HomeTheme::IsItemShared(const Item& item) {
  using enum FloorController::ContainerType;
  const auto container = static_cast<FloorController::ContainerType>(item->GetContainerOrdinal());
  return container >= ExteriorBackLeftWall && container <= LeftFrontDoorContainer;
}

// Builds the item in its tile, drawn only if that tile is in view. Room items, and items whose
// cell has no tile, yield a resolved null instead of a failure, so callers that wait for many
// items carry on.
Promise<Weak<SceneObject>> HomeTheme::AddItem(Item item) {
  if (!IsRoomItem(item)) {
    const Cell cell = CellOf(item);
    if (const auto contents = ContentsAt(cell)) return contents->AddItem(item, IsTileVisible(contents->GetTile()));
    Log::Error("item in room Row  = {} Column = {} missing tile", cell.row, cell.column);
  }
  return Promise<Weak<SceneObject>>::Resolved(nullptr);
}

void HomeTheme::OnAddItem(Item item, AddContext) {
  if (IsRoomItem(item)) return AddRoom(CellOf(item));
  AddItem(item);
}

void HomeTheme::OnItemUpdate(Item oldItem, Item newItem) {
  // An item with a parent stands on one of the parent's shelves and not directly in a tile, so
  // OnParentUpdated deals with it.
  if (newItem->parentPioId) return;
  const auto from = ContentsAt(CellOf(oldItem));
  const auto to = ContentsAt(CellOf(newItem));
  if (oldItem->ordinal == newItem->ordinal) {
    if (to) to->UpdateItem(newItem);
  } else {
    // The ordinal covers cell and container, so a new one means a move. The object is kept only if
    // there is a tile to receive it; otherwise it is dropped with the removal.
    const auto object = from ? from->RemoveItem(oldItem, to != nullptr) : nullptr;
    if (to) to->AddItem(newItem, object);
  }
  if (oldItem->itemState != newItem->itemState) newItem->ChangeState(oldItem->itemState, newItem->itemState);
}

// Moves an item between a tile and a shelf, or between two shelves, by taking its object out of
// the old place and handing it to the new one. If nothing is found at the old place, the object
// that came with the call is used.
void HomeTheme::OnParentUpdated(Item oldParent, Item newParent, Item oldItem, Item newItem,
                                Weak<SceneObject> transferred) {
  if (oldParent) {
    const auto shelf = ShelfFor(ContentsAt(CellOf(oldParent)), oldParent, oldItem);
    if (shelf) transferred = shelf->RemoveItem(oldItem, true);
  } else if (const auto contents = ContentsAt(CellOf(oldItem)); contents && oldItem->playerMazeId == Id()) {
    transferred = contents->RemoveItem(oldItem, true);
  }

  if (newParent) {
    const auto shelf = ShelfFor(ContentsAt(CellOf(newParent)), newParent, newItem);
    if (shelf) shelf->AddItem(newItem, transferred);
  } else if (const auto contents = ContentsAt(CellOf(newItem)); contents && newItem->playerMazeId == Id()) {
    // With no object to hand over, as when the item comes from outside this property, the tile
    // builds a new one.
    if (transferred) return contents->AddItem(newItem, transferred);
    contents->AddItem(newItem, true);
  }
}

void HomeTheme::OnItemRemove(Item item) {
  if (const auto contents = ContentsAt(CellOf(item))) contents->RemoveItem(item, false);
}

// Looks for a mount in the scene that came from this item and, if there is one, lets the tile take
// over the mount's object.
void HomeTheme::OnItemTransferred(Item item, bool) {
  for (const auto& ride : FindAllInScene<MountOnMobileObject>()) {
    if (ride->ParentItem() && ride->ParentItem()->oid == item->oid) return OnItemParentChanged(item, ride->Object());
  }
}

void HomeTheme::OnItemParentChanged(Item item, Weak<SceneObject> transferred) {
  const auto contents = ContentsAt(CellOf(item));
  if (contents && item->playerMazeId == Id()) contents->AddItem(item, transferred);
}

// Yields null both for an id the service does not know, which spares the search through the
// children, and for an item that is known but not built here.
Weak<PlacedItemController> HomeTheme::GetPlacedItemController(PlxOID playerItemId) const {
  if (!services->GetDataObject(playerItemId)) return nullptr;
  for (const auto& placed : FindAllInChildren<PlacedItemController>()) {
    if (placed->Id() == playerItemId) return placed;
  }
  return nullptr;
}

// The item's own record changes only after the service has agreed. If it refuses, the pending
// transaction is cancelled and the item stays where it was.
Promise<bool> HomeTheme::PlaceItem(Item item, Ref<PlxInventoryPosition> position, int ordinal) {
  const bool placed = co_await services->PlaceItem(item, ordinal, position);
  placed ? item->ChangePlayerMaze(playerMaze->oid, ordinal) : item->CancelTransaction();
  co_return placed;
}

// The new parent is either another item or a maze, told apart by the type of its oid, and the
// other field is cleared so that the item never has both. For an oid of a third type both are
// cleared and the ordinal is left alone.
Promise<Item> HomeTheme::UpdateItemParent(Item item, PlxOID newParentId, int newOrdinal,
                                          Ref<PlxInventoryPosition> position, Weak<SceneObject> transferred) {
  const auto wanted = New<PlxPlayerItem>(item);
  wanted->inventoryPosition = position;
  wanted->parentPioId = newParentId.ObjectType() == PlxZqObjectTypes::INVENTORY ? newParentId : nullptr;
  wanted->playerMazeId = newParentId.ObjectType() == PlxZqObjectTypes::PLAYER_MAZE ? newParentId : nullptr;
  if (wanted->parentPioId || wanted->playerMazeId) wanted->ordinal = newOrdinal;
  return services->TryUpdateDataObject(wanted, transferred);
}

// Brings an item from another collection into this maze. The pet that held it is cleared on the
// request, because the item now belongs to the maze.
Promise<Item> HomeTheme::ChangeItemParent(Item item, int newOrdinal, Ref<PlxInventoryPosition> position,
                                          Ref<ICollectionManager<PlxPlayerItem>> sourceCollection,
                                          Weak<SceneObject> transferred) {
  const auto wanted = New<PlxPlayerItem>(item);
  wanted->inventoryPosition = position;
  wanted->playerAvatarId = nullptr;
  wanted->ordinal = newOrdinal;
  wanted->playerMazeId = playerMaze->oid;
  return services->TryTransferDataObject(sourceCollection, wanted, transferred);
}

// Visitors get false without a request being sent. The item's record leaves the maze only once the
// service confirms.
Promise<bool> HomeTheme::TriggerRemoveItem(Item item) {
  if (!IsOwnersView()) co_return false;
  const bool removed = co_await services->RemoveItem(item->oid);
  if (removed) item->ChangePlayerMaze(nullptr, 0);
  co_return removed;
}

void HomeTheme::RemoveItems() {
  // Downloads are cancelled first, so that they do not deliver new items into tiles that are being
  // emptied.
  CleanLoadingCoroutines();
  StartRoutine(RemoveItemsTileByTile());
}

// Empties one tile per frame to spread the cost, shared items included, and releases the assets
// once at the end.
Routine HomeTheme::RemoveItemsTileByTile() {
  for (const auto& contents : tiles) {
    if (contents && contents->GetTile()->isLoaded) contents->CleanItems(false);
    co_await FrameEnd();
  }
  Resources::ReleaseUnused();
}

void HomeTheme::CleanLoadingCoroutines() { DownloadManager::CancelDownloads(); }

}  // namespace pelluna
