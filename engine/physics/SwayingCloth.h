#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// Cloth or hair that hangs from its object's origin, and swings as one piece in the wind and when it is moved.
class SwayingCloth : public Component {
 public:
  static void Describe(Type<SwayingCloth>& type);

  /// The wind, in the world's axes.
  Vector3 externalAcceleration;
  /// How far it hangs down.
  float length = 0.5f;
  /// The share of its speed that it loses in a second, roughly.
  float damping = 4;
  float maxAngle = 60;

  void OnEnable() override;
  void PhysicsStep() override;
  void OnDisable() override;

 private:
  Quaternion restRotation;
  /// Of its lower end.
  Vector3 position;
  Vector3 velocity;
};

}  // namespace pelluna
