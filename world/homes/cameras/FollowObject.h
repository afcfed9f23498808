#pragma once

#include "protocol/components/BaseController.h"

namespace pelluna {

class IPetBehaviour;
class PlxPlayerAvatar;

/// The point that a place's cameras follow. It glides to a new target, then sticks to it if that is the player's pet,
/// and otherwise rests there.
class FollowObject : public BaseController {
 public:
  static void Describe(Type<FollowObject>& type);

  /// While a target is saved, this only replaces the saved one.
  void SetTarget(const Weak<SceneObject>& newTarget, bool avatarChanged, float delay);
  /// Jumps there. `absoluteTarget` also drops the saved target.
  void SetTargetImmediate(const Weak<SceneObject>& newTarget, bool absoluteTarget);
  /// Hands the follow to the pet until it is restored.
  void SaveCurrentFollowedObject();
  void RestoreFollowedObject();
  Vector3 GetOffset() const { return offset; }

  void OnCreate() override;
  void LateUpdate() override;

  Vector3 offset;

 private:
  void Follow(const Weak<SceneObject>& target, float delay);
  void OnTransition(float delay);
  Routine TransitionTo(float delay);
  Routine WaitForInstantiation(Ref<PlxPlayerAvatar> pet);
  void Player_OnCurrentAvatarChanged(Ref<PlxPlayerAvatar> oldPet, Ref<PlxPlayerAvatar> newPet);
  void OnPlayerInstantiated(Weak<SceneObject> pet);
  void OnCameraZoomChanged(float before, float after);

  Weak<SceneObject> followed;
  float smoothTime = 0.2f;
  float maxSpeed = 10;
  /// The zoom size at and below which the pet is followed, whatever the target.
  float releaseFollowerThreshold = 3;
  bool findObjectToFollow = false;
  RoutineHandle transitioning;
  Weak<IPetBehaviour> controller;
  Weak<SceneObject> saveFollowed;
  Vector3 velocity;
};

}  // namespace pelluna
