/*
 * Spins a wheel part by the speed last set and turns its own object by the steering last set, both
 * on the physics step.
 */
#include "world/characters/vehicles/VehicleWheelRotator.h"

#include <algorithm>
#include <cmath>

namespace pelluna {
namespace {

constexpr float kSteeringPlay = 0.05f;

}  // namespace

PELLUNA_COMPONENT(VehicleWheelRotator);

void VehicleWheelRotator::Describe(Type<VehicleWheelRotator>& type) {
  using Self = VehicleWheelRotator;
  type.Field("rotationTarget", &Self::rotationTarget).Field("axis", &Self::axis);
  type.Field("speedMultiplier", &Self::speedMultiplier).Field("maxRotationAngle", &Self::maxRotationAngle);
}

// Steering within 0.05 of centre counts as straight: 0.04 becomes 0, while 0.06 is kept whole.
void VehicleWheelRotator::SetRotation(float value) { rotation = std::abs(value) <= kSteeringPlay ? 0 : value; }

void VehicleWheelRotator::PhysicsStep() {
  if (rotationTarget && speed != 0) rotationTarget->Rotate(axis, speed * speedMultiplier * Time::Delta());
  // A wheel that does not steer keeps its local rotation untouched.
  if (maxRotationAngle <= 0) return;
  const float angle = startingRotation.y + maxRotationAngle * std::clamp(rotation, -1.0f, 1.0f);
  Object()->SetLocalRotation(Quaternion::AngleAxis(angle, Vector3::Up()));
}

}  // namespace pelluna
