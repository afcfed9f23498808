/*
 * Keeps a body's settings and velocities, and works with a Bullet simulation through a mover that
 * exists only while the body is enabled. Setters that change how the body is built report it
 * through NoteChange, which has the simulation dismantle the mover. Forces either change the
 * velocity at once or gather in the mover's accelerations, and then wake the body. Code that needs
 * the Bullet body's centre, inertia or motion calls Simulation::Current first.
 */
#include "engine/physics/RigidBody.h"

#include <algorithm>

#include "core/diagnostics/Error.h"
#include "engine/physics/internal/Convert.h"
#include "engine/physics/internal/Simulation.h"

namespace pelluna {

using physics::FromBullet;
using physics::Simulation;
using physics::ToBullet;

namespace {

constexpr float kSmallestMass = 1e-7f;

bool IsAtOnce(ForceKind kind) { return kind == ForceKind::Impulse || kind == ForceKind::VelocityChange; }
bool DependsOnMass(ForceKind kind) { return kind == ForceKind::Force || kind == ForceKind::Impulse; }

/// One such value would spread to every body that this one touches.
Vector3 Finite(Vector3 value) {
  // One infinite or NaN component makes the whole sum so, which lets a single test cover all
  // three.
  if (!std::isfinite(value.SqrMagnitude())) throw ArgumentError("A force or velocity must be finite");
  return value;
}

}  // namespace

PELLUNA_COMPONENT(RigidBody);

RigidBody::RigidBody() { SetCreationOrder(physics::kCreationOrder); }
RigidBody::~RigidBody() = default;

void RigidBody::Describe(Type<RigidBody>& type) {
  using Self = RigidBody;
  type.Property("mass", &Self::Mass, &Self::SetMass).Property("kinematic", &Self::IsKinematic, &Self::SetKinematic);
  type.Property("useGravity", &Self::UsesGravity, &Self::SetUseGravity);
  type.Property("continuous", &Self::IsContinuous, &Self::SetContinuous);
  type.Property("positionLocks", &Self::PositionLocks, &Self::SetPositionLocks);
  type.Property("rotationLocks", &Self::RotationLocks, &Self::SetRotationLocks);
  type.Field("drag", &Self::drag).Field("angularDrag", &Self::angularDrag);
  type.Field("maxAngularSpeed", &Self::maxAngularSpeed).Field("sleepThreshold", &Self::sleepThreshold);
}

void RigidBody::SetMass(float value) {
  // Forces are divided by the mass, so it must stay above zero. With the constant as first
  // argument, NaN also ends as the constant.
  value = std::max(kSmallestMass, value);
  if (std::exchange(mass, value) != value) NoteChange();
}

void RigidBody::SetKinematic(bool value) {
  if (std::exchange(kinematic, value) == value) return;
  // Both directions of the switch start from rest, and accelerations gathered for the next step
  // are dropped as well.
  velocity = angularVelocity = {};
  if (!mover) return;
  mover->acceleration = mover->angularAcceleration = {};
  NoteChange();
  Simulation::Get().NoteColliders(*Object());
}

void RigidBody::SetUseGravity(bool value) {
  // A sleeping body would not notice that gravity has come or gone.
  if (std::exchange(useGravity, value) != value) WakeUp();
}

void RigidBody::SetContinuous(bool value) {
  if (std::exchange(continuous, value) != value) NoteChange();
}

void RigidBody::SetPositionLocks(Vector3 axes) {
  if (std::exchange(positionLocks, axes) != axes) NoteChange();
}

void RigidBody::SetRotationLocks(Vector3 axes) {
  if (std::exchange(rotationLocks, axes) != axes) NoteChange();
}

void RigidBody::SetVelocity(Vector3 value) {
  if (kinematic) return;
  velocity = Finite(value);
  // A zero velocity leaves a sleeping body asleep.
  if (value != Vector3()) WakeUp();
}

void RigidBody::SetAngularVelocity(Vector3 value) {
  if (kinematic) return;
  angularVelocity = Finite(value);
  if (value != Vector3()) WakeUp();
}

Vector3 RigidBody::CenterOfMass() const {
  // A disabled or kinematic body answers with its object's origin.
  if (!IsFree()) return Object()->Position();
  Simulation::Current();
  return FromBullet(mover->solid.getCenterOfMassPosition());
}

void RigidBody::AddForce(Vector3 force, ForceKind kind) {
  // Zero forces end here and wake nothing. With a mass of 2, a Force of 10 adds 5 to the
  // acceleration and an Impulse of 10 adds 5 to the velocity, while a VelocityChange of 10 adds
  // all 10.
  if (!IsFree() || Finite(force) == Vector3()) return;
  (IsAtOnce(kind) ? velocity : mover->acceleration) += DependsOnMass(kind) ? force / mass : force;
  WakeUp();
}

void RigidBody::AddTorque(Vector3 torque, ForceKind kind) {
  if (!IsFree() || Finite(torque) == Vector3()) return;
  Simulation::Current();
  // The inertia tensor does for spin what the mass does for AddForce, but differs by axis and
  // turns with the body.
  const Vector3 change =
      DependsOnMass(kind) ? FromBullet(mover->solid.getInvInertiaTensorWorld() * ToBullet(torque)) : torque;
  (IsAtOnce(kind) ? angularVelocity : mover->angularAcceleration) += change;
  WakeUp();
}

void RigidBody::AddForceAt(Vector3 force, Vector3 point, ForceKind kind) {
  AddForce(force, kind);
  // Kinds that ignore the mass are first scaled up to a real force, because AddTorque then always
  // gets a kind that divides by inertia. An Acceleration of 3 on a mass of 2, at a right-angled
  // arm of 1, gives a torque of 6.
  const Vector3 torque = Vector3::Cross(point - CenterOfMass(), DependsOnMass(kind) ? force : force * mass);
  AddTorque(torque, IsAtOnce(kind) ? ForceKind::Impulse : ForceKind::Force);
}

void RigidBody::AddExplosionForce(float force, Vector3 origin, float radius, float lift, ForceKind kind) {
  const Vector3 away = CenterOfMass() - origin;
  // With a radius of 4, a centre 1 away gets 0.75 of the force. At 4 or beyond it gets none, and
  // AddForce leaves the body asleep.
  const float strength = radius > 0 ? Math::Clamp01(1 - away.Magnitude() / radius) : 1;
  const Vector3 direction = (away + Vector3::Up() * lift).Normalized();
  // A blast right at the centre without lift has no direction, so it pushes up.
  AddForce((direction == Vector3() ? Vector3::Up() : direction) * (force * strength), kind);
}

void RigidBody::MovePosition(Vector3 position) {
  if (mover && kinematic) {
    mover->targetPosition = position;
  } else {
    Object()->SetPosition(position);
  }
}

void RigidBody::MoveRotation(Quaternion rotation) {
  if (mover && kinematic) {
    mover->targetRotation = rotation;
  } else {
    Object()->SetRotation(rotation);
  }
}

// A stale mover counts as awake, whatever its Bullet body says; disabled and kinematic bodies
// count as asleep.
bool RigidBody::IsSleeping() const { return !IsFree() || (!mover->stale && !mover->solid.isActive()); }

void RigidBody::Sleep() {
  if (!IsFree()) return;
  Simulation::Current();
  // Motion is kept both here and in the Bullet body, so both are cleared.
  velocity = angularVelocity = mover->acceleration = mover->angularAcceleration = {};
  mover->solid.setLinearVelocity({0, 0, 0});
  mover->solid.setAngularVelocity({0, 0, 0});
  mover->solid.forceActivationState(ISLAND_SLEEPING);
}

void RigidBody::WakeUp() {
  if (IsFree()) mover->solid.activate();
}

void RigidBody::OnEnable() { Simulation::Get().Add(*this); }

void RigidBody::OnDisable() {
  if (mover) Simulation::Get().Remove(*this);
  // A body that is enabled again starts at rest.
  velocity = angularVelocity = {};
}

void RigidBody::OnTransformChanged() {
  if (mover) Simulation::Get().NoteMove(*mover);
}

void RigidBody::NoteChange() {
  // Without a mover there is nothing to dismantle; the new setting is simply stored.
  if (mover) Simulation::Get().Dismantle(*mover);
}

}  // namespace pelluna
