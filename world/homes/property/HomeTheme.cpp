/*
 * Runs a property's grid while it is on show. The cell is the common key: the grid holds its
 * state, the tiles array its room or yard, and lookups by item or position end in ContentsAt.
 * Making a tile current decides what is in view, so that change, like a new display setting, leads
 * to ToggleSurroundingTiles. Growth goes from the pet count to the grid, then to the yard tiles,
 * then to the style pieces. BuildHomeSpace must have set the property and its service before
 * methods that use them, such as UpdateHomeSpace.
 */
#include "world/homes/property/HomeTheme.h"

#include "client/services/homes/HomeServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/shell/camera/CameraModeController.h"
#include "client/shell/places/SpawnPoints.h"
#include "protocol/model/homes/PlxPlayerMaze.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "world/homes/placement/FloorController.h"
#include "world/homes/property/HomeController.h"
#include "world/homes/property/HomeSettings.h"
#include "world/homes/rooms/Room.h"
#include "world/homes/yards/Yard.h"

namespace pelluna {
namespace {

constexpr Vector3 kOutOfSight{0, -1000, 0};
/// Where a pet is taken to be when it stands on no tile.
constexpr Cell kFallbackCell{3, 1};

}  // namespace

PELLUNA_COMPONENT(HomeTheme);

void HomeTheme::Describe(Type<HomeTheme>& type) {
  using Self = HomeTheme;
  type.Field("roomPrefab", &Self::roomPrefab).Field("yardPrefab", &Self::yardPrefab);
  type.Operation("SetActiveTile", &Self::SetActiveTile).Operation("PurchaseTile", &Self::PurchaseTile);
  type.Operation("JumpToTile", +[](Self& self, Ref<Tile> tile) { self.JumpToTile(tile); });
}

void HomeTheme::Start() {
  if (const auto context = GetSessionContext()) {
    context->GetEvent<RoomDisplayCountEvent>()->Add(this, &HomeTheme::ToggleEnhancedMode);
    // Moving the originals does not shift the tiles, because LayTile gives each copy its own
    // position.
    roomPrefab->SetLocalPosition(kOutOfSight);
    yardPrefab->SetLocalPosition(kOutOfSight);
  }
  if (const auto cameras = FindInScene<CameraModeController>()) {
    cameras->OnRoomViewChanged.Add(this, &HomeTheme::SetCameraView);
  }
}

void HomeTheme::OnDestroy() {
  // Without a property BuildHomeSpace never ran, so there is no service to give back.
  if (!playerMaze) return;
  StopListening();
  const auto context = GetSessionContext();
  // A service that someone else has registered under the same id since then is left in place.
  if (context && context->GetService<HomeServices>(playerMaze->oid) == services)
    context->RemoveService(playerMaze->oid);
  playerMaze->Cleanup();
  services->Cleanup();
}

Weak<HomeController> HomeTheme::Home() const { return ParentController().As<HomeController>(); }

bool HomeTheme::IsOwnersView() const {
  const auto session = GetSession();
  return session && session->Player() && session->Player()->oid == playerMaze->playerId;
}

Weak<SpawnPoints> HomeTheme::GetSpawnPoints() const { return FindInChildren<SpawnPoints>(); }

void HomeTheme::SetLoadingStatus(bool value) {
  if (value == loadingStatus) return;
  // The home hears of changes only, and while it is told, loadingStatus still has the old value.
  if (const auto home = Home()) home->NotifyLoadingStatus(value, Id());
  loadingStatus = value;
}

Ref<Tile> HomeTheme::GetTile(Cell cell) const {
  const auto contents = ContentsAt(cell);
  return contents ? contents->GetTile() : nullptr;
}

Weak<Room> HomeTheme::RoomAt(Cell cell) const { return ContentsAt(cell).As<Room>(); }

Weak<Yard> HomeTheme::YardAt(Cell cell) const { return ContentsAt(cell).As<Yard>(); }

std::vector<Weak<Room>> HomeTheme::Rooms() const {
  std::vector<Weak<Room>> rooms;
  for (const Cell cell : Cell::All()) {
    if (const auto room = RoomAt(cell)) rooms.push_back(room);
  }
  return rooms;
}

std::vector<Weak<Yard>> HomeTheme::Yards() const {
  std::vector<Weak<Yard>> yards;
  for (const Cell cell : Cell::All()) {
    if (const auto yard = YardAt(cell)) yards.push_back(yard);
  }
  return yards;
}

void HomeTheme::SetHomeDimensions(int noOfAvatars) {
  // Properties with a lower ordinal take their share of the pets first: at ordinal 2, twice
  // kPetsPerProperty comes off the count before the lot is sized.
  grid.Resize(noOfAvatars - PropertyGrid::kPetsPerProperty * playerMaze->aquisitionOrdinal);
  playerMaze->lotSize = grid.LotSize();
  playerMaze->minBoundary = grid.MinBoundary();
  playerMaze->maxBoundary = grid.MaxBoundary();
}

void HomeTheme::UpdateHomeSpace(int noOfAvatars) {
  // The grid must have its new size first, because the yard step asks it which cells are on the
  // lot.
  SetHomeDimensions(noOfAvatars);
  UpdateYardIndexes();
  // The new yard tiles come plain from the template, and the scenery is laid out for the old size.
  BuildGroundCover();
  BuildFences();
  BuildBackground();
}

void HomeTheme::UpdateYardIndexes() {
  for (const Cell cell : Cell::All()) {
    if (!grid.IsOnLot(cell)) {
      grid.SetState(cell, TileState::NotAvailable);
    } else if (grid.State(cell) == TileState::NotAvailable) {
      grid.SetState(cell, TileState::YardOnly);
      BuildYardTile(cell);
    } else {
      // Relies on a cell with any other state having its tile already.
      ContentsAt(cell)->Object()->SetLocalPosition(cell.Position());
      if (YardAt(cell)) RefitYardTile(cell);
    }
  }
  BuildNavMesh();
}

void HomeTheme::RefitYardTile(Cell cell) {
  const bool isAtSide = cell.column == grid.FirstColumn() || cell.column == grid.LastColumn();
  // Only an inner tile without a floor controller has to be rebuilt; for the others a new fence
  // fit is enough.
  if (isAtSide || YardAt(cell)->GetFloorController()) return YardAt(cell)->SetFence(cell, grid);
  // Trimming a half tile that is no longer at the side would leave it no ground at all.
  const bool wasVisible = GetTile(cell)->isVisible;
  const bool wasLoaded = GetTile(cell)->isLoaded;
  // The old Tile goes with its object here, which is why its flags were read first and are copied
  // to the new one.
  BuildYardTile(cell);
  GetTile(cell)->isVisible = wasVisible;
  GetTile(cell)->isLoaded = wasLoaded;
  if (wasLoaded) LoadRemainingItems(GetTile(cell), {});
}

Promise<> HomeTheme::SetCurrentTile(Ref<Tile> tile, bool propagateMessage, Ref<PlxPlayerAvatar> switchAvatar) {
  if (tile == currentTile) co_return;
  if (currentTile) Object()->SendDown("RestoreBackWallForTile", currentTile);
  currentTile = tile;
  // currentTile must be set by now, since IsTileVisible measures from it. The promise is only kept
  // here, so the wall and the message do not wait for loading.
  const Promise<> loaded = ToggleSurroundingTiles(false, switchAvatar != nullptr);
  Object()->SendDown("RemoveBackWallForTile", tile);
  if (propagateMessage) Object()->SendUp("SetActiveHomeTheme", playerMaze, tile->GetCenterTile(), switchAvatar);
  co_await loaded;
  // The floor is looked up after the wait, so if another tile became current meanwhile, listeners
  // get that one's floor.
  OnCurrentFloorChange.Raise(CurrentFloor());
}

Promise<> HomeTheme::SetCurrentTile(Vector3 position, Ref<PlxPlayerAvatar> switchTo) {
  for (const Cell cell : Cell::All()) {
    const auto tile = GetTile(cell);
    if (tile && tile->Contains(position)) return SetCurrentTile(tile, false, switchTo);
  }
  return SetCurrentTile(GetTile(kFallbackCell), false, switchTo);
}

void HomeTheme::ResetCurrentTile() {
  currentTile = nullptr;
  OnCurrentFloorChange.Raise(nullptr);
  // With no current tile IsTileVisible is false throughout, so no tile counts as in view.
  ToggleSurroundingTiles(false, false);
}

bool HomeTheme::IsTileVisible(const Ref<Tile>& tile) const {
  return tile && currentTile && currentTile->Shows(tile->row, tile->column, RoomDisplayCountEvent::Mode());
}

Weak<FloorController> HomeTheme::CurrentFloor() const {
  const auto contents = currentTile ? ContentsAt({currentTile->row, currentTile->column}) : nullptr;
  return contents ? contents->GetFloorController() : nullptr;
}

std::optional<Vector3> HomeTheme::GetPlacedItemPosition(PlxOID playerItemId) const {
  // Any gap in the chain from item to cell to tile gives none.
  const Item item = services->GetItemsImmediate().Find([&](const Item& each) { return each->oid == playerItemId; });
  const auto contents = item ? ContentsAt(CellOf(item)) : nullptr;
  return contents ? contents->GetItemPosition(item) : std::nullopt;
}

std::optional<Bounds> HomeTheme::FindEmptySpace(int length, int width) const {
  const auto room = currentTile ? RoomAt({currentTile->row, currentTile->column}) : nullptr;
  return room ? room->FindEmptySpace(length, width) : std::nullopt;
}

}  // namespace pelluna
