#pragma once

#include <array>

#include "client/shell/camera/CameraModeController.h"
#include "core/math/Bounds.h"
#include "world/homes/property/PropertyGrid.h"
#include "world/homes/property/TileContents.h"
#include "world/homes/rooms/Wall.h"

namespace pelluna {

class Door;
class DoorController;
class ExteriorWallGroup;
class Floor;

/// The interior wall, the exterior wall and the door opening on one side of a room.
struct RoomSide {
  static void Describe(Type<RoomSide>& type);

  Weak<Wall> interior;
  /// None where another room adjoins.
  Weak<Wall> exterior;
  Weak<DoorController> opening;
};

/// A bought tile of a property. It folds the walls that stand between the camera and the current room.
class Room : public TileContents {
 public:
  static void Describe(Type<Room>& type);

  Cell GetCell() const { return {tile->row, tile->column}; }
  Weak<FloorController> GetFloorController() const override;
  std::optional<Bounds> FindEmptySpace(int width, int height) const;
  /// That of the item's surface, which for furniture is the middle of the room.
  std::optional<Vector3> GetItemPosition(Item playerItem) override;

  void EnableComponents(bool active) override;
  void EnableSharedComponents(int row, int column, const Ref<Tile>& currentTile, DisplayMode displayMode) override;

  void SetCameraView(RoomView view, const Ref<Tile>& currentTile, CameraMode mode);
  void RestoreBackWallForTile(Ref<Tile> current) { ActivateWalls(*current, true); }
  void RemoveBackWallForTile(Ref<Tile> current) { ActivateWalls(*current, false); }
  /// Gives each side a drawing depth around that of the tile.
  void SetTileDepth(int depth, RoomView view);

  const Weak<DoorController>& GetDoorController(Side side) const { return On(side).opening; }
  /// Opens the front openings that are of use. `lastColumn` says that no room adjoins at the front right.
  void HandleDoors(bool lastColumn);
  bool HasActiveDoors() const;
  void ActivateDoor(Side side);
  void RemoveFrontRightDoor();
  bool HasDoor(Side side, const Weak<Door>& excluding = nullptr) const;
  /// Whether a door of that opening may go without cutting a room off.
  bool FindPath(const Weak<DoorController>& controller, const Weak<Door>& excluding);

  const Weak<Wall>& InteriorWall(Side side) const { return On(side).interior; }
  const Weak<Wall>& ExteriorWall(Side side) const { return On(side).exterior; }
  /// For good. What hangs on it goes back to the dock.
  void RemoveExteriorWall(Side side);
  void EnableExteriorCorner(Side side, Wall::End end, bool enable);
  /// These replace the exterior walls that are left by copies of a style's, or of the plain room's.
  Promise<> SetExteriorWall(const Weak<ExteriorWallGroup>& group);
  Promise<> RestoreExteriorWalls(const Weak<Room>& plainRoom);

 protected:
  Weak<FloorController> FindRecipient(int containerType) const override;
  std::vector<Weak<FloorController>> Surfaces() const override;

 private:
  const RoomSide& On(Side side) const;
  RoomSide& On(Side side) { return const_cast<RoomSide&>(std::as_const(*this).On(side)); }
  void ActivateWalls(const Tile& current, bool enable);
  void SlideWalls(Side side, bool folded);
  Promise<> ReplaceWall(Side side, const Weak<SceneObject>& original);

  Weak<Floor> floor;
  RoomSide backLeft;
  RoomSide backRight;
  RoomSide frontRight;
  RoomSide frontLeft;
  RoomView cameraView = RoomView::NorthWest;
  CameraMode cameraMode = CameraMode::Isometric;
};

}  // namespace pelluna
