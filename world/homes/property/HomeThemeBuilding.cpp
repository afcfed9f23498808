// How a property gets its tiles, its walls and its style pieces.

#include "client/services/homes/HomeServices.h"
#include "client/session/SessionContext.h"
#include "client/shell/assets/DownloadManager.h"
#include "core/diagnostics/Failure.h"
#include "core/diagnostics/Log.h"
#include "engine/navigation/NavSurface.h"
#include "engine/scene/Template.h"
#include "protocol/model/homes/PlxPlayerMaze.h"
#include "protocol/model/homes/PlxPlayerMazePiece.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxMazePiece.h"
#include "world/homes/property/HomeTheme.h"
#include "world/homes/rooms/Room.h"
#include "world/homes/yards/BackgroundGroup.h"
#include "world/homes/yards/StyleGroups.h"
#include "world/homes/yards/Yard.h"

namespace pelluna {
namespace {

constexpr float kHalfTile = Tile::kSize / 2;

PieceCategory CategoryOf(const Ref<PlxPlayerMazePiece>& piece) {
  // A piece without a template gets 0, which is no PieceCategory, so the switches below pass it
  // over.
  return static_cast<PieceCategory>(piece->mazePiece ? piece->mazePiece->pieceCategoryId.ObjectNumber() : 0);
}

}  // namespace

Promise<Vector3> HomeTheme::BuildHomeSpace(int noOfAvatars, Weak<SceneObject> parent, Ref<PlxPlayerMaze> property) {
  playerMaze = property;
  // Joined before the first wait, so a style piece changed while the rooms load is not missed.
  playerMaze->OnAddPropertyAttribute.Add(this, &HomeTheme::OnAddPropertyAttribute);
  playerMaze->OnRemovePropertyAttribute.Add(this, &HomeTheme::OnRemovePropertyAttribute);
  services = GetSessionContext()->AddService<HomeServices>(playerMaze->oid);
  services->Initialize(playerMaze->playerId, playerMaze->oid);

  const Items rooms = co_await services->GetRooms();
  // A home left while its rooms were coming has nothing to build them in, and whoever waits for it goes no further.
  if (IsDestroyed()) throw Rejected(Reason::Abandoned());
  Object()->SetParent(parent);
  SetHomeDimensions(noOfAvatars);
  // The whole index is filled before any tile is built, because walls and yard pads depend on
  // neighbours that have no tile yet.
  grid.BuildRoomIndex(rooms.Select(&HomeTheme::CellOf).ToVector(), IsOwnersView());
  for (const Cell cell : Cell::All()) {
    if (grid.IsRoom(cell)) BuildRoom(cell, true);
    if (grid.IsYard(cell)) BuildYardTile(cell);
  }
  // Doors depend on the room at FrontRight, so they wait until all rooms stand.
  EnableDoorComponents();
  ListenToItems();

  // The pieces come one after another; one that is missing or fails to load yields none, and the
  // next still gets its turn.
  co_await BuildBackground();
  co_await BuildGroundCover();
  co_await BuildFences();
  co_await BuildExteriorWalls();
  co_return playerMaze->lotSize;
}

void HomeTheme::BuildNavMesh() {
  const auto surface = Object()->GetOrAddComponent<NavSurface>();
  surface->collect = NavCollect::Marked;
  surface->Build();
}

Ref<Tile> HomeTheme::LayTile(const Weak<SceneObject>& original, std::string_view kind, Cell cell) {
  // Asked before the swap, because afterwards GetTile gives the new tile; without the handover
  // below, currentTile would stay with the discarded one.
  const bool isCurrent = currentTile && currentTile == GetTile(cell);
  if (const auto old = ContentsAt(cell)) {
    Weak<SceneObject> replaced = old->Object();
    HomePieces::Discard(replaced);
  }
  const auto object = Instantiate(original, Object());
  object->SetName(fmt::format("{} {} : {}", kind, cell.row, cell.column));
  object->SetLocalPosition(cell.Position());
  object->SetActive(true);
  tiles.at(cell.Index()) = object->GetComponent<TileContents>();

  const Ref<Tile> tile = GetTile(cell);
  // This is the world position, so the bounds hold wherever the property stands. With a half tile
  // of 5, a centre at 20 would span 15 to 25.
  const Vector3 center = object->Position();
  tile->row = cell.row;
  tile->column = cell.column;
  tile->index = cell.Index();
  tile->xMin = center.x - kHalfTile;
  tile->xMax = center.x + kHalfTile;
  tile->zMin = center.z - kHalfTile;
  tile->zMax = center.z + kHalfTile;
  if (isCurrent) currentTile = tile;
  return tile;
}

void HomeTheme::BuildRoom(Cell cell, bool initialBuild) {
  // LayTile discards the yard, so it has to be cleaned first.
  if (const auto yard = YardAt(cell)) yard->CleanYard();
  LayTile(roomPrefab, "Room", cell);
  SetActiveWalls(cell);
  // After the first build, the neighbours have worked out their walls without this room and must
  // do so again.
  if (!initialBuild) UpdateAdjacentRooms(cell);
  RoomAt(cell)->SetTileDepth(grid.TileDepth(cell, RoomView::NorthWest), RoomView::NorthWest);
  ++currentNoOfRooms;
  grid.UpdateRoomIndex();
}

void HomeTheme::BuildYardTile(Cell cell) {
  const Ref<Tile> tile = LayTile(yardPrefab, "Tile", cell);
  if (cell.column == grid.FirstColumn()) tile->offsetToMiddle = Tile::kQuarter;
  if (cell.column == grid.LastColumn()) tile->offsetToMiddle = -Tile::kQuarter;
  // The outermost columns keep only their inner half, so column 0 starts at its centre. Row 0
  // reaches half a tile further towards lower z: its zMin ends up a whole tile from the centre.
  if (cell.column == 0) tile->xMin += kHalfTile;
  if (cell.column == Cell::kSide - 1) tile->xMax -= kHalfTile;
  if (cell.row == 0) tile->zMin -= kHalfTile;

  const auto yard = YardAt(cell);
  yard->EnableTheYardPads(grid.IsYard(cell.FrontLeft()), grid.IsYard(cell.FrontRight()));
  yard->SetFence(cell, grid);
  yard->SetPathActive(cell == PropertyGrid::kEntrance.FrontLeft());
}

void HomeTheme::AddRoom(Cell cell) {
  if (!cell.CanBeRoom() || RoomAt(cell)) {
    Log::Warning("Ignoring a room at row {}, column {}", cell.row, cell.column);
    return;
  }
  // The state comes before the room, since the neighbours ask the grid, not the tiles, whether
  // there is a room to their right.
  grid.SetState(cell, TileState::Purchased);
  BuildRoom(cell, false);
  // Seen from the yard at BackRight, the new room is at FrontLeft, which is the first flag; for
  // the yard at BackLeft it is the second.
  if (const auto yard = YardAt(cell.BackRight())) yard->EnableTheYardPads(false, true);
  if (const auto yard = YardAt(cell.BackLeft())) yard->EnableTheYardPads(true, false);
  // The new room missed the message that SetCurrentTile sent down, so its back wall is handled
  // here.
  if (currentTile) RoomAt(cell)->RemoveBackWallForTile(currentTile);
  BuildNavMesh();
  // The new room came with the prefab's walls and still needs the property's own.
  BuildExteriorWalls();
}

// Takes away the room's own walls towards its neighbours, and corners where walls run on in a
// line. A neighbour's facing wall is left to that neighbour's own call. Right-hand neighbours are
// asked of the grid, which knows rooms before they are built; left-hand ones are needed as objects
// because their corners change too. Example: with one neighbour, at FrontLeft, the room loses its
// FrontLeft wall, the Left corner of FrontRight and the Right corner of BackLeft, provided that
// the neighbour still has its FrontRight and BackLeft walls.
void HomeTheme::SetActiveWalls(Cell cell) {
  using enum Side;
  using enum Wall::End;
  const auto room = RoomAt(cell);
  // While the property is first built, the rooms in later cells do not exist yet.
  const auto frontLeft = RoomAt(cell.FrontLeft());
  const auto backLeft = RoomAt(cell.BackLeft());

  if (grid.IsRoom(cell.FrontRight())) {
    room->RemoveExteriorWall(FrontRight);
    if (frontLeft) frontLeft->EnableExteriorCorner(FrontRight, Right, false);
  } else if (frontLeft && frontLeft->ExteriorWall(FrontRight)) {
    room->EnableExteriorCorner(FrontRight, Left, false);
  }
  if (frontLeft) {
    room->RemoveExteriorWall(FrontLeft);
    if (backLeft) backLeft->EnableExteriorCorner(FrontLeft, Right, false);
  }
  if (grid.IsRoom(cell.BackRight())) {
    room->RemoveExteriorWall(BackRight);
    if (backLeft) backLeft->EnableExteriorCorner(BackRight, Left, false);
  }
  if (backLeft) {
    room->RemoveExteriorWall(BackLeft);
    if (frontLeft) frontLeft->EnableExteriorCorner(BackLeft, Left, false);
    if (grid.IsRoom(cell.BackLeft().FrontLeft())) room->EnableExteriorCorner(FrontLeft, Left, false);
  } else if (frontLeft && frontLeft->ExteriorWall(BackLeft)) {
    room->EnableExteriorCorner(BackLeft, Right, false);
  }
}

void HomeTheme::UpdateAdjacentRooms(Cell cell) {
  for (const Cell neighbour : {cell.FrontLeft(), cell.BackLeft(), cell.BackRight(), cell.FrontRight()}) {
    if (RoomAt(neighbour)) SetActiveWalls(neighbour);
  }
}

void HomeTheme::EnableDoorComponents() {
  for (const auto& room : Rooms()) room->HandleDoors(!RoomAt(room->GetCell().FrontRight()));
}

Ref<PlxPlayerMazePiece> HomeTheme::PieceOf(PieceCategory category) const {
  return playerMaze->GetMazePieces().Find([&](const Ref<PlxPlayerMazePiece>& piece) {
    return piece->mazePiece && piece->mazePiece->pieceCategoryId == HomePieces::CategoryId(category);
  });
}

Promise<Ref<Template>> HomeTheme::LoadPiece(PieceCategory category) {
  const auto piece = PieceOf(category);
  const auto asset = piece ? DownloadManager::FirstAsset(piece->mazePiece, AssetKinds::kTemplate) : nullptr;
  if (!asset) co_return nullptr;
  const auto loading = DownloadManager::LoadAsset<Template>(asset);
  if (!co_await loading.Succeeds()) {
    Log::Error("Failed loading asset:{}", asset->resName);
    co_return nullptr;
  }
  // Checked again after the wait: if fence A gives way to B while A loads, A's call yields none
  // and only B is built.
  co_return Object() && PieceOf(category) == piece ? loading.Value() : nullptr;
}

Promise<> HomeTheme::BuildBackground() {
  const Ref<Template> scenery = co_await LoadPiece(PieceCategory::Background);
  if (!scenery) co_return;
  Guarded("building the scenery", [&] {
    // The old scenery stays until its successor has loaded.
    if (background) Destroy(background->Object());
    // With first column 2 and maxRows 4, the corner is 2 tiles along x and 7 along z.
    const Vector3 corner(grid.FirstColumn() * Tile::kSize, 0, (grid.maxRows + 3) * Tile::kSize);
    background = Instantiate(scenery, corner, Quaternion::Euler(0, 180, 0), Object())->GetComponent<BackgroundGroup>();
    background->SetDimensions(grid, PieceOf(PieceCategory::Background)->oid.ToLong());
  });
}

Promise<> HomeTheme::BuildGroundCover() {
  const Ref<Template> cover = co_await LoadPiece(PieceCategory::GroundCover);
  if (!cover) co_return;
  for (const auto& yard : Yards()) yard->SetMaterials(*cover->GetComponent<GroundCoverGroup>());
}

Promise<> HomeTheme::BuildFences() {
  const Ref<Template> fences = co_await LoadPiece(PieceCategory::Fence);
  if (!fences) co_return;
  for (const auto& yard : Yards()) yard->SetFence(*fences->GetComponent<FenceGroup>());
}

Promise<> HomeTheme::BuildExteriorWalls() {
  const Ref<Template> walls = co_await LoadPiece(PieceCategory::ExteriorWalls);
  if (!walls) co_return;
  // The rooms change their walls side by side, and AllSettled also waits past a failure, so one
  // room does not stop the others.
  std::vector<PromiseBase> replacements;
  for (const auto& room : Rooms())
    replacements.push_back(room->SetExteriorWall(walls->GetComponent<ExteriorWallGroup>()));
  co_await AllSettled(replacements);
}

Promise<> HomeTheme::RestoreExteriorWalls() {
  // Stays set until the last room is done, which holds back BuildExteriorWallsWhenRestored.
  replacingWalls = true;
  std::vector<PromiseBase> replacements;
  for (const auto& room : Rooms()) replacements.push_back(room->RestoreExteriorWalls(roomPrefab->GetComponent<Room>()));
  co_await AllSettled(replacements);
  replacingWalls = false;
}

Routine HomeTheme::BuildExteriorWallsWhenRestored() {
  // When one wall piece replaces another, the plain walls must be finished before the new ones go
  // on, or a late restore could undo them.
  co_await While([this] { return replacingWalls; });
  BuildExteriorWalls();
}

void HomeTheme::OnAddPropertyAttribute(Ref<PlxPlayerMazePiece> piece) {
  switch (CategoryOf(piece)) {
    case PieceCategory::Fence: BuildFences(); break;
    case PieceCategory::Background: BuildBackground(); break;
    case PieceCategory::GroundCover: BuildGroundCover(); break;
    case PieceCategory::ExteriorWalls: StartRoutine(BuildExteriorWallsWhenRestored()); break;
  }
}

void HomeTheme::OnRemovePropertyAttribute(Ref<PlxPlayerMazePiece> piece) {
  // The prefab still has the plain look, so it serves as the pattern for going back.
  const auto plainYard = yardPrefab->GetComponent<Yard>();
  switch (CategoryOf(piece)) {
    case PieceCategory::Fence:
      for (const auto& yard : Yards()) yard->RestoreFence(*plainYard);
      break;
    case PieceCategory::Background:
      if (background) Destroy(background->Object());
      background = nullptr;
      break;
    case PieceCategory::GroundCover:
      for (const auto& yard : Yards()) yard->RestoreGroundCover(*plainYard);
      break;
    case PieceCategory::ExteriorWalls: RestoreExteriorWalls(); break;
  }
}

}  // namespace pelluna
