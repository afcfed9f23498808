#pragma once

#include "world/homes/property/PropertyGrid.h"
#include "world/homes/property/TileContents.h"
#include "world/homes/yards/StyleGroups.h"

namespace pelluna {

class PlacementContainer;

/// A tile of a property that is not a room. It starts with every piece of ground, fence and road, and is trimmed to
/// those that its place calls for.
class Yard : public TileContents, public Fences {
 public:
  static void Describe(Type<Yard>& type);

  /// None on the half tiles at the sides.
  Weak<FloorController> GetFloorController() const override;
  std::optional<Vector3> GetItemPosition(Item playerItem) override;
  /// Takes all its items out of the home.
  void CleanYard() { RemoveItemsOn(Object()); }

  // These three destroy pieces for good.
  void EnableTheYardPads(bool enablePreviousRow, bool enableNextColumn);
  void SetPathActive(bool isKept);
  void SetFence(Cell cell, const PropertyGrid& grid);

  void EnableComponents(bool active) override;
  void EnableSharedComponents(int row, int column, const Ref<Tile>& currentTile, DisplayMode displayMode) override;

  void SetMaterials(const GroundCoverGroup& group) { ReplaceMaterial(group.yardMaterial); }
  void RestoreGroundCover(const Yard& plainYard);
  /// Replaces the pieces that are left by copies of these.
  void SetFence(const Fences& style);
  void RestoreFence(const Yard& plainYard) { SetFence(plainYard); }

 protected:
  Weak<FloorController> FindRecipient(int containerType) const override;
  std::vector<Weak<FloorController>> Surfaces() const override;

 private:
  void ReplaceMaterial(const Ref<Material>& material);

  Weak<SceneObject> path;
  Weak<SceneObject> roadPiece;
  Weak<SceneObject> halfRoadLeft;
  Weak<SceneObject> halfRoadRight;
  // What lies on the seams with the yard tiles in front.
  Weak<SceneObject> previousRowPad;
  Weak<SceneObject> nextColumnPad;
  Weak<SceneObject> floor;
  Weak<SceneObject> halfFloorLeft;
  Weak<SceneObject> halfFloorRight;
  Weak<PlacementContainer> rugsContainer;
  /// What takes the material of a ground cover.
  List<Weak<SceneObject>> grassPatches;
};

}  // namespace pelluna
