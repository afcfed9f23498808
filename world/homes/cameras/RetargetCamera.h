#pragma once

#include "engine/physics/ContactHandler.h"
#include "engine/scene/Component.h"

namespace pelluna {

class FollowObject;
class VirtualCamera;

/// A zone that draws the camera to its own target, and makes its tile the current one, while the player's pet is in it
/// and in no other.
class RetargetCamera : public Component, public ContactHandler {
 public:
  static void Describe(Type<RetargetCamera>& type);
  /// Forgets which zones the pet is in.
  static void ResetTarget();

  /// Also resets the zones.
  Weak<SceneObject> TargetCamera() const;

  void OnTriggerEnter(const Weak<Collider>& other) override;
  void OnTriggerExit(const Weak<Collider>& other) override;
  void OnDestroy() override;

 private:
  static void NotifyTarget();
  /// The pet is in this zone alone.
  void OnColliderLeft();

  Weak<SceneObject> newCameraTarget;
  Weak<FollowObject> cameraFollowScript;
  Weak<VirtualCamera> followCamera;
};

}  // namespace pelluna
