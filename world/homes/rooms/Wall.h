#pragma once

#include "engine/scene/Component.h"
#include "world/homes/placement/IMeshReplacement.h"
#include "world/homes/property/Tile.h"

namespace pelluna {

class PlacementContainer;
class SlideObject;

/// One face of a wall: a sill that stays, an upper part that folds, and a surface for what hangs on it.
class Wall : public Component, public IVisibilityFilter, public IMeshReplacement {
 public:
  /// As seen from outside.
  enum class End { Left, Right };

  /// The render queue of a wall of depth 0. A cut is drawn one queue before its wall, and what hangs on it two.
  static constexpr int kQueue = 2000;

  static void Describe(Type<Wall>& type);
  void OnCreate() override;

  /// True folds the wall.
  void Slide(bool active);
  bool IsSlided() const;
  void SetDepth(int value);
  int Depth() const { return depth; }
  const Weak<SceneObject>& Corner(End end) const {
    return end == End::Left ? cornerComponentLeft : cornerComponentRight;
  }
  const Weak<SceneObject>& MobileComponent() const { return mobileComponent; }
  const Weak<PlacementContainer>& Container() const { return wallContainer; }

  void EnableComponents(bool active) override;
  void EnableSharedComponents(int row, int column, const Ref<Tile>& currentTile, DisplayMode displayMode) override;

  void TemporaryReplace(const Weak<IMeshReplacement>& original) override;
  void RestoreOriginals() override;
  void FinalizeReplacement(bool active) override;
  /// Its place among its siblings. A wall style has its walls in the same order as a room.
  int GetOrdinal() const override { return ordinal; }

 private:
  /// The part of a style that is shown in place of one of the wall's own.
  struct StandIn {
    void Show(const Weak<SceneObject>& replacement, const Weak<SceneObject>& own);
    void Restore(const Weak<SceneObject>& own);
    void Adopt(Weak<SceneObject>& own, bool shown);

    Weak<SceneObject> part;
    bool ownWasShown = false;
  };

  Weak<SlideObject> Slider() const;
  void SetMaterialDepths() { SetMaterialDepths(mobileComponent); }
  void SetMaterialDepths(const Weak<SceneObject>& part);

  Weak<SceneObject> fixedComponent;
  Weak<SceneObject> mobileComponent;
  Weak<SceneObject> cornerComponentLeft;
  Weak<SceneObject> cornerComponentRight;
  Weak<PlacementContainer> wallContainer;
  StandIn fixedStandIn;
  StandIn mobileStandIn;
  int ordinal = 0;
  int depth = 0;
};

}  // namespace pelluna
