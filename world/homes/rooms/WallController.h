#pragma once

#include "world/homes/placement/FloorController.h"

namespace pelluna {

/// The surface of an interior wall, for decorations and wall styles. A style spreads to the adjacent walls.
class WallController : public FloorController, public ISightBlocker {
 public:
  static void Describe(Type<WallController>& type);
  void OnCreate() override;

  List<String> RequiredItemCategories() override { return {"Interior Wall Decor"}; }
  bool ContainerValidItem(const Item& playerItem) override;
  bool IsReplacement(const Item& playerItem) override;
  bool HasFootprint(const Item& playerItem) override { return !IsReplacement(playerItem); }
  bool InterractsWith(const Weak<FloorController>& other) override;
  /// Half units.
  float Metric1(float oldValue) override;
  /// A folded wall lies flat, with its surface.
  bool Stands() const override;

  using FloorController::AddItem;
  Promise<Weak<SceneObject>> AddItem(Item playerItem, bool active, Weak<SceneObject> transferred) override;

  void TemporaryReplaceObjectMesh(const Weak<SceneObject>& object3D, const Weak<FloorController>& source) override;
  void RestoreTemporaryReplacement(const Weak<FloorController>& source) override;
  void FinalizeTemporaryMeshReplacement(const Item& playerItem, const Weak<FloorController>& source,
                                        bool active) override;

 protected:
  bool InterractsWithNavMesh(const Item&) override { return false; }
  void UpdateDepth() override;

  List<Weak<WallController>> adjacentWalls;

 private:
  /// The walls to which this one passes on a change that began at `source`.
  List<Weak<WallController>> Followers(const Weak<FloorController>& source) const;
};

}  // namespace pelluna
