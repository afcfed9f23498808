/*
 * Connects a collider component with the physics simulation. Enabling adds it and disabling
 * removes it, and in between the setters and the transform, parent and layer callbacks tell the
 * simulation what went out of date. Those notices need a fixture, so without one a setter just
 * stores its value. Bounds and closest points are worked out from Geometry and the object's pose
 * instead, and need no fixture.
 */
#include "engine/physics/Collider.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/Queries.h"
#include "engine/physics/internal/Simulation.h"
#include "engine/render/Mesh.h"

namespace pelluna {

using physics::Simulation;

namespace {

Vector3 Abs(Vector3 vector) { return Vector3::Max(vector, -vector); }

}  // namespace

PELLUNA_COMPONENT(Collider);

Collider::Collider() { SetCreationOrder(physics::kCreationOrder); }
// Defined here because destroying the unique_ptr needs the full Fixture type, which the header
// only declares.
Collider::~Collider() = default;

void Collider::Describe(Type<Collider>& type) {
  type.Property("trigger", &Collider::IsTrigger, &Collider::SetTrigger);
  type.Property("center", &Collider::Center, &Collider::SetCenter);
  type.Field("material", &Collider::material);
}

void Collider::SetTrigger(bool value) {
  if (std::exchange(trigger, value) != value) NoteChange();
}

void Collider::SetCenter(Vector3 value) {
  if (std::exchange(center, value) != value) NoteChange();
}

// Climbs from the collider's own object to the root. A disabled body is passed over, so one
// further up can take its place.
Weak<RigidBody> Collider::Body() const {
  for (const SceneObject* at = Object().Get(); at; at = at->ParentPointer()) {
    const Weak<RigidBody> body = at->GetComponent<RigidBody>();
    if (body && body->IsEnabled()) return body;
  }
  return nullptr;
}

Bounds Collider::GetBounds() const {
  const ColliderGeometry geometry = Geometry();
  const Vector3 middle = Object()->TransformPoint(center);
  const Quaternion rotation = Object()->Rotation();
  const Vector3 extents = geometry.extents;
  switch (geometry.kind) {
    case ColliderGeometry::Kind::Box:
      // The scale here is one because the extents already contain the object's scale.
      return Bounds({}, extents * 2).Transformed(Matrix4::Trs(middle, rotation, Vector3::One()));
    case ColliderGeometry::Kind::Sphere:
    case ColliderGeometry::Kind::Capsule: {
      // The smallest extent is the radius, and what remains is the core line, which is turned and
      // then padded again. Extents (0.5, 1, 0.5) leave a core of (0, 0.5, 0); a quarter turn about
      // z makes it (0.5, 0, 0), and the size becomes (2, 1, 1). A sphere has no core, so its
      // rotation has no effect.
      const Vector3 radius = Vector3::One() * std::min({extents.x, extents.y, extents.z});
      return {middle, (Abs(rotation * (extents - radius)) + radius) * 2};
    }
    default:
      // For meshes the extents are the scale, so they go into the matrix.
      return (geometry.mesh ? geometry.mesh->GetBounds() : Bounds())
          .Transformed(Matrix4::Trs(middle, rotation, extents));
  }
}

std::optional<RayHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
  if (!fixture) return {};
  Simulation::Current();
  return physics::CastRay(*fixture, ray, maxDistance);
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
  // Asks for the convex form, which the cast below relies on; a triangle mesh therefore answers as
  // its hull.
  const physics::Shape shape(Geometry(), true);
  const btTransform pose = physics::ToBullet(Object()->TransformPoint(center), Object()->Rotation());
  btGjkEpaSolver2::sResults result;
  const auto* convex = static_cast<const btConvexShape*>(shape.Get());
  const float distance = btGjkEpaSolver2::SignedDistance(physics::ToBullet(point), 0, convex, pose, result);
  return distance > 0 && distance < SIMD_INFINITY ? physics::FromBullet(result.witnesses[0]) : point;
}

void Collider::OnEnable() { Simulation::Get().Add(*this); }

void Collider::OnDisable() {
  if (fixture) Simulation::Get().Remove(*this);
}

void Collider::OnTransformChanged() {
  if (fixture) Simulation::Get().NoteMove(*fixture);
}

void Collider::OnParentChanged() { NoteChange(); }
void Collider::OnLayerChanged() { NoteChange(); }

void Collider::NoteChange() {
  if (fixture) Simulation::Get().Note(*fixture, physics::Staleness::Changed);
}

Vector3 Collider::AbsoluteScale() const { return Abs(Object()->WorldScale()); }

}  // namespace pelluna
