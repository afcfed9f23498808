#pragma once

#include "world/homes/rooms/WallController.h"

namespace pelluna {

/// The strip along one side of a room in which doors may stand.
class DoorController : public WallController {
 public:
  static void Describe(Type<DoorController>& type);
  void OnCreate() override;

  List<String> RequiredItemCategories() override { return {"Doors"}; }
  bool InterractsWith(const Weak<FloorController>& other) override;
  bool AllowRotation() override { return false; }
  /// Not if that would cut a room off.
  bool AllowRemoval(const Item& playerItem) override;
  Vector3 SnapToGrid(Vector3 point, Vector3 previous) override;
  void SetDepth(int depth) { SetLocalDepth(depth); }
  /// Folds the doors with the walls of their side, and those added while the walls lie folded.
  void FoldDoors(bool folded);
  /// The strip keeps its size when its side folds, for the doors' triggers stay.
  bool Stands() const override { return !doorsFolded; }

  using WallController::AddItem;
  Promise<Weak<SceneObject>> AddItem(Item playerItem, bool active, Weak<SceneObject> transferred) override;

  void EnableComponents(bool) override {}
  void EnableSharedComponents(int row, int column, const Ref<Tile>& currentTile, DisplayMode displayMode) override;

  /// Lets a door go whatever it leads to.
  bool overrideRemove = false;
  /// Handed to the doors as they are added.
  bool allowEditing = true;

 private:
  bool doorsFolded = false;
};

}  // namespace pelluna
