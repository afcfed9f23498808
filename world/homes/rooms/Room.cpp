/*
 * Keeps the four sides of a tile in step with the camera, the doors and the wall styles.
 * SetCameraView and the two tile operations go through ActivateWalls to SlideWalls, which folds or
 * raises the walls and the opening of a side together. SetTileDepth gives those pieces a common
 * drawing depth. SetExteriorWall and RestoreExteriorWalls both end in ReplaceWall, which swaps one
 * exterior wall and moves its items across. A side may lack an exterior wall or an opening, so
 * loops over the sides test this room's pieces before use.
 */
#include "world/homes/rooms/Room.h"

#include <algorithm>
#include <utility>

#include "core/diagnostics/Log.h"
#include "world/homes/placement/Floor.h"
#include "world/homes/placement/PresentablesController.h"
#include "world/homes/property/HomeTheme.h"
#include "world/homes/rooms/Door.h"
#include "world/homes/rooms/DoorController.h"
#include "world/homes/rooms/ExteriorWallController.h"
#include "world/homes/rooms/SharedObject.h"
#include "world/homes/yards/StyleGroups.h"

namespace pelluna {
namespace {

using enum Side;

constexpr Side kSides[] = {BackLeft, BackRight, FrontRight, FrontLeft};

/// The two sides that meet at a corner.
using Corner = std::array<Side, 2>;
constexpr Corner kBack{BackLeft, BackRight};
constexpr Corner kLeft{FrontLeft, BackLeft};
constexpr Corner kRight{FrontRight, BackRight};
constexpr Corner kFront{FrontLeft, FrontRight};

/// The room at this offset from the current tile folds these walls.
struct Fold {
  Cell offset;
  Corner corner;
};

// Each row serves two neighbouring views, found as (view + 1) / 2 % 4. East is 2, so 3 / 2 gives
// row 1; NorthWest is 7, so 8 / 2 % 4 wraps round to row 0. There the current room folds its front
// sides, and the room at offset (-1, 0) folds its right ones.
constexpr Fold kFolds[][4] = {
    {{{0, 0}, kFront}, {{-1, 0}, kRight}, {{0, 1}, kLeft}, {{-1, 1}, kBack}},    // NorthWest, North
    {{{0, 0}, kLeft}, {{-1, 0}, kBack}, {{0, -1}, kFront}, {{-1, -1}, kRight}},  // NorthEast, East
    {{{0, 0}, kBack}, {{1, 0}, kLeft}, {{0, -1}, kRight}, {{1, -1}, kFront}},    // SouthEast, South
    {{{0, 0}, kRight}, {{1, 0}, kFront}, {{0, 1}, kBack}, {{-1, -1}, kLeft}},    // SouthWest, West
};
constexpr int kLastFolds = 3;

/// What each view adds to the tile's depth, in the order of kSides.
constexpr int kDepthOffsets[][4] = {
    {0, 1, 0, -1},   // North
    {-1, 1, 1, -1},  // NorthEast
    {-1, 0, 1, 0},   // East
    {-1, -1, 1, 1},  // SouthEast
    {0, -1, 0, 1},   // South
    {1, -1, -1, 1},  // SouthWest
    {1, 0, -1, 0},   // West
    {1, 1, -1, -1},  // NorthWest
};

// None comes after NorthWest and fails this test, which keeps it from indexing past the eight rows
// of kDepthOffsets.
bool IsCompassView(RoomView view) { return view >= RoomView::North && view <= RoomView::NorthWest; }

/// Gives a new wall what its place in the house has made of the old one.
void MatchPlace(const Wall& old, Wall& wall) {
  for (const Wall::End end : {Wall::End::Left, Wall::End::Right}) {
    if (old.Corner(end)) HomePieces::SetActive(wall.Corner(end), old.Corner(end)->IsActiveSelf());
  }
  // Wall tells a shared wall by this component when it shows or hides its parts, so the copy needs
  // it too, with the same offsets.
  if (const auto shared = old.GetComponent<SharedObject>()) {
    const auto copy = wall.Object()->GetOrAddComponent<SharedObject>();
    copy->adjacentRow = shared->adjacentRow;
    copy->adjacentColumn = shared->adjacentColumn;
  }
  wall.Slide(old.IsSlided());
  wall.SetDepth(old.Depth());
}

}  // namespace

PELLUNA_COMPONENT(Room);

void RoomSide::Describe(Type<RoomSide>& type) {
  type.Field("interior", &RoomSide::interior)
      .Field("exterior", &RoomSide::exterior)
      .Field("opening", &RoomSide::opening);
}

void Room::Describe(Type<Room>& type) {
  type.Field("floor", &Room::floor).Field("backLeft", &Room::backLeft).Field("backRight", &Room::backRight);
  type.Field("frontRight", &Room::frontRight).Field("frontLeft", &Room::frontLeft);
  type.Operation("RestoreBackWallForTile", &Room::RestoreBackWallForTile);
  type.Operation("RemoveBackWallForTile", &Room::RemoveBackWallForTile);
}

const RoomSide& Room::On(Side side) const {
  return side == BackLeft ? backLeft : side == BackRight ? backRight : side == FrontRight ? frontRight : frontLeft;
}

Weak<FloorController> Room::GetFloorController() const { return floor->GetFloorController(); }

std::optional<Bounds> Room::FindEmptySpace(int width, int height) const { return floor->FindEmptySpace(width, height); }

std::vector<Weak<FloorController>> Room::Surfaces() const { return FindAllInChildren<FloorController>(); }

// Takes the first surface with that ordinal, but passes over a PresentablesController even if its
// ordinal matches. When none fits the result is null, which GetItemPosition turns into an empty
// optional.
Weak<FloorController> Room::FindRecipient(int containerType) const {
  for (const auto& surface : Surfaces()) {
    if (surface->GetOrdinal() == containerType && !surface.As<PresentablesController>()) return surface;
  }
  Log::Error("Cannot find recipient for ordinal: {} on gameObject:{}", containerType, Object()->Name());
  return nullptr;
}

std::optional<Vector3> Room::GetItemPosition(Item playerItem) {
  const auto surface = FindRecipient(playerItem->GetContainerOrdinal());
  return surface ? std::optional(surface->Object()->Position()) : std::nullopt;
}

void Room::EnableComponents(bool active) {
  floor->EnableComponents(active);
  for (const Side side : kSides) {
    for (const auto& wall : {On(side).interior, On(side).exterior}) {
      if (wall) wall->EnableComponents(active);
    }
  }
}

void Room::EnableSharedComponents(int row, int column, const Ref<Tile>& currentTile, DisplayMode displayMode) {
  for (const Side side : kSides) {
    if (On(side).opening) On(side).opening->EnableSharedComponents(row, column, currentTile, displayMode);
  }
  for (const Side side : kFront) {
    if (On(side).exterior) On(side).exterior->EnableSharedComponents(row, column, currentTile, displayMode);
  }
}

void Room::SetCameraView(RoomView view, const Ref<Tile>& currentTile, CameraMode mode) {
  if (view == cameraView && mode == cameraMode) return;
  // This raises walls by the old view and mode, so it has to run before the fields change.
  // Otherwise the walls folded for the old view would stay down.
  ActivateWalls(*currentTile, true);
  cameraView = view;
  cameraMode = mode;
  ActivateWalls(*currentTile, false);
}

void Room::ActivateWalls(const Tile& current, bool enable) {
  if (cameraMode != CameraMode::Isometric && cameraMode != CameraMode::PictureView) return;
  const bool hasView = IsCompassView(cameraView);
  const Cell offset{tile->row - current.row, tile->column - current.column};
  for (const Fold& fold : kFolds[hasView ? (static_cast<int>(cameraView) + 1) / 2 % 4 : kLastFolds]) {
    if (fold.offset != offset) continue;
    if (hasView) {
      for (const Side side : fold.corner) SlideWalls(side, !enable);
    } else if (cameraView == RoomView::None && !enable) {
      // Without a compass view the pass that would fold raises all four sides instead, and the
      // raising pass does nothing.
      for (const Side side : kSides) SlideWalls(side, false);
    }
  }
}

void Room::SlideWalls(Side side, bool folded) {
  for (const auto& wall : {On(side).interior, On(side).exterior}) {
    if (wall) wall->Slide(folded);
  }
  if (const auto& opening = On(side).opening) opening->FoldDoors(folded);
}

void Room::SetTileDepth(int depth, RoomView view) {
  if (!IsCompassView(view)) return;
  for (const Side side : kSides) {
    const RoomSide& pieces = On(side);
    // With tile depth 10 and view NorthWest the back sides get 11 and the front sides 9. Wall
    // subtracts its depth from the render queue, so the back walls, at 1989, are drawn before the
    // front ones, at 1991.
    const int sideDepth = depth + kDepthOffsets[static_cast<int>(view)][static_cast<int>(side)];
    if (pieces.exterior) pieces.exterior->SetDepth(sideDepth);
    if (pieces.interior) pieces.interior->SetDepth(sideDepth);
    if (pieces.opening) pieces.opening->SetDepth(sideDepth);
  }
}

// The front left opening has three cases. At the entrance it is active, with overrideRemove false
// and allowEditing left alone. Elsewhere in the entrance's row it is inactive. In other rows it is
// active, with overrideRemove true and allowEditing false.
void Room::HandleDoors(bool lastColumn) {
  if (const auto& opening = frontLeft.opening) {
    const bool isEntrance = GetCell() == PropertyGrid::kEntrance;
    const bool facesStreet = tile->row == PropertyGrid::kEntrance.row;
    opening->Object()->SetActive(isEntrance || !facesStreet);
    opening->overrideRemove = !facesStreet;
    if (!isEntrance) opening->allowEditing = !facesStreet;
  }
  if (frontRight.opening) frontRight.opening->Object()->SetActive(lastColumn);
}

bool Room::HasActiveDoors() const {
  return std::any_of(kBack.begin(), kBack.end(),
                     [&](Side side) { return On(side).opening && On(side).opening->Object()->IsActiveSelf(); });
}

void Room::ActivateDoor(Side side) {
  if (On(side).opening) On(side).opening->Object()->SetActive(true);
}

void Room::RemoveFrontRightDoor() {
  if (const auto opening = std::exchange(frontRight.opening, nullptr)) Destroy(opening->Object());
}

bool Room::HasDoor(Side side, const Weak<Door>& excluding) const {
  if (!On(side).opening) return false;
  const auto doors = On(side).opening->FindAllInChildren<Door>();
  return std::any_of(doors.begin(), doors.end(), [&](const auto& door) { return door != excluding; });
}

// Settles the simple cases first. With two or more objects in the opening, one can go and another
// remains. The last one at the front left of the entrance cell has to stay. Otherwise the yard
// looks for a path without the excluded door.
bool Room::FindPath(const Weak<DoorController>& controller, const Weak<Door>& excluding) {
  if (controller->GetObjectsCount() > 1) return true;
  if (GetCell() == PropertyGrid::kEntrance && controller == frontLeft.opening) return false;
  return parentYard->FindPath(this, excluding, controller == backLeft.opening);
}

void Room::RemoveExteriorWall(Side side) {
  // The side lets go of the wall first, so later loops skip it. Its items are then taken off
  // before the object that carries them is discarded.
  const auto wall = std::exchange(On(side).exterior, nullptr);
  if (!wall) return;
  Weak<SceneObject> object = wall->Object();
  RemoveItemsOn(object);
  HomePieces::Discard(object);
}

void Room::EnableExteriorCorner(Side side, Wall::End end, bool enable) {
  if (On(side).exterior) HomePieces::SetActive(On(side).exterior->Corner(end), enable);
}

Promise<> Room::SetExteriorWall(const Weak<ExteriorWallGroup>& group) {
  std::vector<PromiseBase> replacements;
  for (const Side side : kSides) {
    // FrontLeft and BackRight face -z and +z, so their walls run along x and take the group's
    // right wall. The other two take the left one.
    const bool runsAlongX = side == FrontLeft || side == BackRight;
    if (On(side).exterior) replacements.push_back(ReplaceWall(side, runsAlongX ? group->rightWall : group->leftWall));
  }
  return All(replacements);
}

Promise<> Room::RestoreExteriorWalls(const Weak<Room>& plainRoom) {
  std::vector<PromiseBase> replacements;
  for (const Side side : kSides) {
    // The plain room needs an exterior wall on each side where this room still has one.
    if (On(side).exterior) replacements.push_back(ReplaceWall(side, plainRoom->ExteriorWall(side)->Object()));
  }
  return All(replacements);
}

// The old wall has to last until CopyAttributes has moved its items to the copy and MatchPlace has
// read its corners, fold and depth. The side already holds the new wall on return, while the
// promise stands for the items still being added.
Promise<> Room::ReplaceWall(Side side, const Weak<SceneObject>& original) {
  const Weak<Wall> old = On(side).exterior;
  Weak<SceneObject> oldObject = old->Object();
  const auto wall =
      Instantiate(original, oldObject->Position(), oldObject->Rotation(), oldObject->Parent())->GetComponent<Wall>();
  wall->Object()->SetName(oldObject->Name());
  const auto surface = wall->Container().As<ExteriorWallController>();
  surface->roomParent = this;
  const Promise<> moved = surface->CopyAttributes(old->Container().As<ExteriorWallController>());
  MatchPlace(*old, *wall);
  On(side).exterior = wall;
  HomePieces::Discard(oldObject);
  return moved;
}

}  // namespace pelluna
