#pragma once

#include "core/collections/List.h"
#include "core/math/Vector3.h"
#include "engine/scene/Component.h"

namespace pelluna {

/// A closed outline on the ground: control points relative to the object, the last joined to the first.
class PolygonShape : public Component {
 public:
  static void Describe(Type<PolygonShape>& type);

  const List<Vector3>& ControlPoints() const { return controlPoints; }
  void SetControlPoints(List<Vector3> value) { controlPoints = std::move(value); }
  /// Whether (x, z) lies inside, by the crossings of a ray towards positive x. The object's rotation and scale do not
  /// count.
  bool Contains(float x, float z) const;

 private:
  List<Vector3> controlPoints = List<Vector3>::Create();
};

}  // namespace pelluna
