#pragma once

#include "core/math/Vector3.h"
#include "engine/physics/ContactHandler.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenSequence.h"

namespace pelluna {

class RigidBody;

/// Drops after up to five seconds, and squashes and tumbles when it lands.
class FallingItemScript : public Component, public ContactHandler {
 public:
  static void Describe(Type<FallingItemScript>& type);

  void OnSetRadius(float rad);
  void Start() override;
  void OnContactEnter(const Contact&) override;
  void OnContactExit(const Contact&) override;

 private:
  Routine Fall(float delay);
  void Spin() const;
  void Squash(float height, float width, float stepSeconds);
  void AppendScaling(const TweenSequence& steps, float height, float width, float stepSeconds) const;

  /// The model, which has a body of its own.
  Weak<SceneObject> rotationChild;
  /// Seconds for each step of a squash.
  float speed = 0.05f;
  /// Both its tilt, in degrees, and the impulse that spins it.
  Vector3 tumble;
  Vector3 bounce;
  Weak<RigidBody> rb;
  Weak<RigidBody> childrb;
};

}  // namespace pelluna
