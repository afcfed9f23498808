/*
 * Holds a body's settings and carries them, with its forces and velocities, to the Box2D body
 * behind its Mover. The Mover comes with OnEnable and may for a while have no Box2D body yet, so
 * the fields stand in until there is one. Methods that need that body call Simulation::Current
 * first; the others check for it.
 */
#include "engine/physics2d/RigidBody2D.h"

#include <algorithm>

#include "core/diagnostics/Error.h"
#include "engine/physics2d/internal/Simulation.h"

namespace pelluna {

using physics2d::FromBox;
using physics2d::Simulation;
using physics2d::ToBox;

namespace {

constexpr float kSmallestMass = 1e-7f;

/// One such value would spread to every body that this one touches.
Vector2 Finite(Vector2 value) {
  // The squared length takes in both components, so one bad component is enough to throw.
  if (!std::isfinite(value.SqrMagnitude())) throw ArgumentError("A force or velocity must be finite");
  return value;
}

float Finite(float value) {
  if (!std::isfinite(value)) throw ArgumentError("A torque or spin must be finite");
  return value;
}

}  // namespace

PELLUNA_COMPONENT(RigidBody2D);

RigidBody2D::RigidBody2D() { SetCreationOrder(physics2d::kCreationOrder); }
// Defined here because the header only declares Mover, and unique_ptr needs the whole type to
// delete it.
RigidBody2D::~RigidBody2D() = default;

void RigidBody2D::Describe(Type<RigidBody2D>& type) {
  using Self = RigidBody2D;
  type.Property("bodyType", &Self::GetBodyType, &Self::SetBodyType).Property("mass", &Self::Mass, &Self::SetMass);
  type.Property("gravityScale", &Self::GravityScale, &Self::SetGravityScale);
  type.Property("drag", &Self::Drag, &Self::SetDrag).Property("angularDrag", &Self::AngularDrag, &Self::SetAngularDrag);
  type.Property("freezeRotation", &Self::IsRotationFrozen, &Self::SetFreezeRotation);
  type.Property("continuous", &Self::IsContinuous, &Self::SetContinuous);
  type.Property("velocity", &Self::Velocity, &Self::SetVelocity);
}

void RigidBody2D::SetBodyType(BodyType2D value) {
  if (std::exchange(bodyType, value) == value) return;
  if (value == BodyType2D::Static) velocity = {}, angularVelocity = 0;
  NoteChange();
}

void RigidBody2D::SetMass(float value) {
  // The order of the arguments matters: a value that is not a number compares false and leaves the
  // smallest mass. The drags below fall back to 0 in the same way.
  mass = std::max(kSmallestMass, value);
  if (mover) mover->massStale = true;
}

void RigidBody2D::SetGravityScale(float value) {
  gravityScale = value;
  NoteChange();
  // Box2D applies no gravity to a sleeping body, which would otherwise hang where it is.
  WakeUp();
}

void RigidBody2D::SetDrag(float value) {
  drag = std::max(0.0f, value);
  NoteChange();
}

void RigidBody2D::SetAngularDrag(float value) {
  angularDrag = std::max(0.0f, value);
  NoteChange();
}

void RigidBody2D::SetFreezeRotation(bool value) {
  freezeRotation = value;
  NoteChange();
}

void RigidBody2D::SetContinuous(bool value) {
  continuous = value;
  NoteChange();
}

Vector2 RigidBody2D::Velocity() const {
  return mover && mover->b2 ? FromBox(mover->b2->GetLinearVelocity()) : velocity;
}

void RigidBody2D::SetVelocity(Vector2 value) {
  // The field is set as well, since it is what Velocity returns while there is no Box2D body.
  velocity = Finite(value);
  if (mover && mover->b2) mover->b2->SetLinearVelocity(ToBox(value));
}

float RigidBody2D::AngularVelocity() const {
  return mover && mover->b2 ? mover->b2->GetAngularVelocity() : angularVelocity;
}

void RigidBody2D::SetAngularVelocity(float value) {
  angularVelocity = Finite(value);
  if (mover && mover->b2) mover->b2->SetAngularVelocity(value);
}

Vector2 RigidBody2D::Position() const {
  if (!mover) return Object()->Position().XY();
  // Called for its effect: the body is read right after it without a check for null.
  Simulation::Current();
  return FromBox(mover->b2->GetPosition());
}

void RigidBody2D::AddForce(Vector2 force, ForceMode2D mode) {
  // Comes before the early return, so that a bad force throws for a disabled body too.
  Finite(force);
  if (!mover || bodyType != BodyType2D::Dynamic) return;
  b2Body* b2 = Simulation::Current().MoverOf(*this)->b2;
  // An impulse of 6 on a mass of 2 adds 3 to the speed at once. A force of 6 waits for the step,
  // and adds 0.06 in one of 0.02 seconds.
  if (mode == ForceMode2D::Impulse) {
    b2->ApplyLinearImpulseToCenter(ToBox(force), true);
  } else {
    b2->ApplyForceToCenter(ToBox(force), true);
  }
}

void RigidBody2D::AddTorque(float torque, ForceMode2D mode) {
  Finite(torque);
  if (!mover || bodyType != BodyType2D::Dynamic) return;
  b2Body* b2 = Simulation::Current().MoverOf(*this)->b2;
  if (mode == ForceMode2D::Impulse) {
    b2->ApplyAngularImpulse(torque, true);
  } else {
    b2->ApplyTorque(torque, true);
  }
}

void RigidBody2D::MovePosition(Vector2 position) {
  // A kinematic body that is not enabled has no Mover to hold a target, and is placed by its
  // transform instead.
  if (mover && bodyType == BodyType2D::Kinematic) {
    mover->target = position;
  } else {
    Object()->SetPosition(Vector3(position, Object()->Position().z));
  }
}

bool RigidBody2D::IsSleeping() const {
  return !mover || !mover->b2 || bodyType == BodyType2D::Static || !mover->b2->IsAwake();
}

void RigidBody2D::Sleep() {
  velocity = {};
  angularVelocity = 0;
  if (!mover) return;
  // Box2D clears the velocities and forces of a body that it puts to sleep.
  Simulation::Current().MoverOf(*this)->b2->SetAwake(false);
}

void RigidBody2D::WakeUp() {
  if (mover && mover->b2 && bodyType != BodyType2D::Static) mover->b2->SetAwake(true);
}

void RigidBody2D::OnEnable() { Simulation::Get().Add(*this); }

void RigidBody2D::OnDisable() {
  if (mover) Simulation::Get().Remove(*this);
  // Cleared after the removal, so the fields hold no speed for the next time the body is enabled.
  velocity = {};
  angularVelocity = 0;
}

void RigidBody2D::OnTransformChanged() {
  if (mover) Simulation::Get().NoteMove(*mover);
}

void RigidBody2D::NoteChange() {
  // Without a Mover the new values just wait in the fields.
  if (mover) Simulation::Get().Apply(*mover);
}

}  // namespace pelluna
