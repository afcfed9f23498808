/*
 * Passes a 2D collider's life cycle, moves and changed settings on to the simulation, and answers
 * bounds and point queries from its Box2D fixtures. The piece links the two and is null while the
 * collider is off, so everything but OnEnable checks it first. Queries go through
 * Simulation::Current before they read the fixtures.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/physics2d/RigidBody2D.h"
#include "engine/physics2d/internal/Simulation.h"

namespace pelluna {

using physics2d::Simulation;

PELLUNA_COMPONENT(Collider2D);

Collider2D::Collider2D() { SetCreationOrder(physics2d::kCreationOrder); }
Collider2D::~Collider2D() = default;

void Collider2D::Describe(Type<Collider2D>& type) {
  type.Property("trigger", &Collider2D::IsTrigger, &Collider2D::SetTrigger);
  type.Property("offset", &Collider2D::Offset, &Collider2D::SetOffset);
  type.Property("oneWay", &Collider2D::IsOneWay, &Collider2D::SetOneWay);
}

void Collider2D::SetTrigger(bool value) {
  if (std::exchange(trigger, value) != value) NoteChange();
}

void Collider2D::SetOffset(Vector2 value) {
  if (std::exchange(offset, value) != value) NoteChange();
}

Weak<RigidBody2D> Collider2D::Body() const {
  for (const SceneObject* at = Object().Get(); at; at = at->ParentPointer()) {
    const Weak<RigidBody2D> body = at->GetComponent<RigidBody2D>();
    // A disabled body is skipped and the search goes on upwards, so a parent's body can take its
    // place.
    if (body && body->IsEnabled()) return body;
  }
  return nullptr;
}

Bounds Collider2D::GetBounds() const {
  if (!piece) return {Object()->Position(), {}};
  Simulation::Current();
  const b2Body* holder = piece->Holder();
  // Starts inside out, so that the first part combined replaces it entirely.
  b2AABB total{{b2_maxFloat, b2_maxFloat}, {-b2_maxFloat, -b2_maxFloat}};
  for (const b2Fixture* fixture : piece->fixtures) {
    // A chain has one child for each of its edges, and each has its own box.
    for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
      b2AABB part;
      fixture->GetShape()->ComputeAABB(&part, holder->GetTransform(), child);
      // Box2D pads every shape but a circle by a little; the bounds are of the shape itself.
      if (fixture->GetShape()->GetType() != b2Shape::e_circle) {
        const b2Vec2 pad(b2_polygonRadius, b2_polygonRadius);
        part.lowerBound += pad;
        part.upperBound -= pad;
      }
      total.Combine(part);
    }
  }
  // Without fixtures the total is still inside out, so a point at the object stands in.
  if (piece->fixtures.empty()) return {Object()->Position(), {}};
  const float z = Object()->Position().z;
  const b2Vec2 center = total.GetCenter();
  const b2Vec2 size = 2 * total.GetExtents();
  // Taking the padding off a flat outline can leave a size just below zero through rounding.
  return {{center.x, center.y, z}, {std::max(size.x, 0.0f), std::max(size.y, 0.0f), 0}};
}

bool Collider2D::OverlapPoint(Vector2 point) const {
  if (!piece) return false;
  Simulation::Current();
  for (const b2Fixture* fixture : piece->fixtures) {
    if (fixture->TestPoint(physics2d::ToBox(point))) return true;
  }
  return false;
}

void Collider2D::OnEnable() { Simulation::Get().Add(*this); }

void Collider2D::OnDisable() {
  if (piece) Simulation::Get().Remove(*this);
}

void Collider2D::OnTransformChanged() {
  if (piece) Simulation::Get().NoteMove(*piece);
}

void Collider2D::OnParentChanged() { NoteChange(); }
void Collider2D::OnLayerChanged() { NoteChange(); }

void Collider2D::NoteChange() {
  // Without a piece there is nothing to renew; the setters have stored their value already.
  if (piece) Simulation::Get().Note(*piece, physics2d::Staleness::Changed);
}

}  // namespace pelluna
