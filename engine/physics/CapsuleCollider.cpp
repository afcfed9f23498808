/*
 * Holds a capsule's radius, height and axis, reports a change only when one differs, and derives
 * scaled half extents from them.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

namespace pelluna {

PELLUNA_COMPONENT(CapsuleCollider);

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
  using Self = CapsuleCollider;
  type.Property("radius", &Self::Radius, &Self::SetRadius).Property("height", &Self::Height, &Self::SetHeight);
  type.Property("axis", &Self::Axis, &Self::SetAxis);
}

void CapsuleCollider::SetRadius(float value) {
  if (std::exchange(radius, value) != value) NoteChange();
}

void CapsuleCollider::SetHeight(float value) {
  if (std::exchange(height, value) != value) NoteChange();
}

void CapsuleCollider::SetAxis(CapsuleAxis value) {
  if (std::exchange(axis, value) != value) NoteChange();
}

ColliderGeometry CapsuleCollider::Geometry() const {
  const Vector3 scale = AbsoluteScale();
  const int along = static_cast<int>(axis);
  // The larger scale of the two cross axes applies to both, so the capsule stays round under
  // uneven scale.
  Vector3 extents = Vector3::One() * (std::abs(radius) * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]));
  // Never shorter than the radius: radius 0.5 and height 0.6 at scale 1 give 0.5, a sphere.
  extents[along] = std::max(extents[along], height * scale[along] / 2);
  return {ColliderGeometry::Kind::Capsule, extents};
}

}  // namespace pelluna
