/*
 * Joins a floor's mesh and its two placement surfaces, so that they are shown and hidden together
 * while the mesh alone can be replaced by a covering.
 */
#pragma once

#include "world/homes/placement/FloorController.h"

namespace pelluna {

/// The floor of a room: its mesh, and the surfaces for furniture and for rugs.
class Floor : public Component, public IVisibilityFilter, public IMeshReplacement {
 public:
  static void Describe(Type<Floor>& type);

  const Weak<FloorController>& GetFloorController() const { return floorContainer; }
  std::optional<Bounds> FindEmptySpace(int width, int height) const {
    return floorContainer->FindEmptySpace(width, height);
  }

  void EnableComponents(bool active) override;
  void EnableSharedComponents(int, int, const Ref<Tile>&, DisplayMode) override {}

  void TemporaryReplace(const Weak<IMeshReplacement>& original) override;
  void RestoreOriginals() override;
  void FinalizeReplacement(bool active) override;
  // FloorController previews a covering's part here only if the part has this same ordinal.
  int GetOrdinal() const override { return 0; }

 private:
  Weak<SceneObject> fixedComponent;
  Weak<FloorController> floorContainer;
  Weak<PlacementContainer> rugsContainer;
  // The covering's mesh during a preview; FinalizeReplacement moves it into fixedComponent.
  Weak<SceneObject> temporaryReplacementFixedComponent;
};

}  // namespace pelluna
