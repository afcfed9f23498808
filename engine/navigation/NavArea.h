#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// Ground that paths go round where they can: a way across it counts as `Cost()` times its length, so a path enters it
/// only to reach a point inside, or where the way round is longer still. A path from a point inside leaves it as it
/// would plain ground. It is an upright box, turned with its object,
/// and may come, move and go with no new build of the surface.
class NavArea : public Component {
 public:
  /// Beyond it, a search for a way into the area would first look over most of the mesh around it.
  static constexpr float kHighestCost = 1000;

  static void Describe(Type<NavArea>& type);

  /// In the object's space.
  Vector3 Size() const { return size; }
  void SetSize(Vector3 value);
  Vector3 Center() const { return center; }
  void SetCenter(Vector3 value);
  /// At least 1, which is the cost of plain ground, and at most kHighestCost.
  float Cost() const { return cost; }
  void SetCost(float value);

  void OnEnable() override;
  void OnDisable() override;
  void OnTransformChanged() override;

 private:
  void NoteChange();

  Vector3 size = Vector3::One();
  Vector3 center;
  float cost = 10;
};

}  // namespace pelluna
