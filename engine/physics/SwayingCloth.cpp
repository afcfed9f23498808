/*
 * Swings an object like a pendulum: each physics step moves one point under gravity, wind and
 * damping, holds it at a fixed distance from the origin, and turns the object towards it. OnEnable
 * stores the rest rotation that each step and OnDisable return to.
 */
#include "engine/physics/SwayingCloth.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"

namespace pelluna {

PELLUNA_COMPONENT(SwayingCloth);

void SwayingCloth::Describe(Type<SwayingCloth>& type) {
  using Self = SwayingCloth;
  type.Field("externalAcceleration", &Self::externalAcceleration).Field("length", &Self::length);
  type.Field("damping", &Self::damping).Field("maxAngle", &Self::maxAngle);
}

void SwayingCloth::OnEnable() {
  restRotation = Object()->LocalRotation();
  position = Object()->Position() + Vector3::Down() * length;
  velocity = {};
}

void SwayingCloth::PhysicsStep() {
  const float seconds = Time::Delta();
  if (seconds <= 0) return;
  const Vector3 pivot = Object()->Position();
  velocity += (Physics::Gravity() + externalAcceleration - velocity * damping) * seconds;
  const Vector3 free = (position + velocity * seconds - pivot).Normalized();
  // With a maxAngle of 60, a swing to 80 degrees stops at 60.
  const Vector3 hanging = Vector3::RotateTowards(Vector3::Down(), free, maxAngle * Math::kDegToRad, 0);
  // Speed along the cloth is dropped, as its length is fixed.
  velocity = Vector3::ProjectOnPlane(velocity, hanging);
  position = pivot + hanging * length;

  // Starting from rest keeps the turns from piling up.
  Object()->SetLocalRotation(restRotation);
  Object()->SetRotation(Quaternion::FromToRotation(Vector3::Down(), hanging) * Object()->Rotation());
}

void SwayingCloth::OnDisable() { Object()->SetLocalRotation(restRotation); }

}  // namespace pelluna
