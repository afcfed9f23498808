#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// Spins a wheel with its vehicle's speed, and steers it.
class VehicleWheelRotator : public Component {
 public:
  static void Describe(Type<VehicleWheelRotator>& type);
  void Start() override { startingRotation = Object()->LocalRotation(); }
  void PhysicsStep() override;

  void SetSpeed(float value) { speed = value; }
  /// From -1, fully left, to 1.
  void SetRotation(float value);

 private:
  /// The part that spins, about `axis` in its own space.
  Weak<SceneObject> rotationTarget;
  Vector3 axis = Vector3::Right();
  /// Degrees for each unit of the way.
  float speedMultiplier = 1;
  /// 0 for a wheel that does not steer.
  float maxRotationAngle = 0;
  float speed = 0;
  float rotation = 0;
  Quaternion startingRotation;
};

}  // namespace pelluna
