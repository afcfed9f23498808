/*
 * Supplies a sphere's shape from its radius and its object's scale, and reports each change of
 * radius.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

namespace pelluna {

PELLUNA_COMPONENT(SphereCollider);

void SphereCollider::Describe(Type<SphereCollider>& type) {
  type.Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

void SphereCollider::SetRadius(float value) {
  if (std::exchange(radius, value) != value) NoteChange();
}

ColliderGeometry SphereCollider::Geometry() const {
  const Vector3 scale = AbsoluteScale();
  // A radius of -0.5 under scales 1, 3 and 2 gives 1.5 on each axis.
  return {ColliderGeometry::Kind::Sphere, Vector3::One() * (std::abs(radius) * std::max({scale.x, scale.y, scale.z}))};
}

}  // namespace pelluna
