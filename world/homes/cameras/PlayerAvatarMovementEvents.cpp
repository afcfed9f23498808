/*
 * Watches whichever controller the avatar has now and raises movement events from two sources: the
 * agent's velocity in each physics step and the controller's animation states. Both share
 * isMoving, so a start seen by one is not raised again by the other. FindAvatar has to run first;
 * until then there is no controller and PhysicsStep does nothing.
 */
#include "world/homes/cameras/PlayerAvatarMovementEvents.h"

#include <cmath>
#include <utility>

#include "engine/navigation/NavAgent.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/vehicles/MobileObject.h"

namespace pelluna {

PELLUNA_COMPONENT(PlayerAvatarMovementEvents);

void PlayerAvatarMovementEvents::AnimationTriggerEvent::Describe(Type<AnimationTriggerEvent>& type) {
  using Self = AnimationTriggerEvent;
  type.Field("StateTrigger", &Self::StateTrigger).Field("OnTriggerEvent", &Self::OnTriggerEvent);
}

void PlayerAvatarMovementEvents::Describe(Type<PlayerAvatarMovementEvents>& type) {
  using Self = PlayerAvatarMovementEvents;
  type.Field("speedDiffCheckTreshold", &Self::speedDiffCheckTreshold);
  type.Field("fireEventsOnMobileObject", &Self::fireEventsOnMobileObject);
  type.Field("onStartMove", &Self::onStartMove).Field("onStopMove", &Self::onStopMove);
  type.Field("onSpeedChange", &Self::onSpeedChange).Field("onAnimationChanged", &Self::onAnimationChanged);
}

Routine PlayerAvatarMovementEvents::FindAvatar() {
  co_await FrameEnd();
  playerAvatar = FindInParents<PlayerAvatarController>();
  if (!playerAvatar) SetEnabled(false);
}

bool PlayerAvatarMovementEvents::CheckController() {
  if (!playerAvatar || playerAvatar->controller == controller) return static_cast<bool>(controller);
  if (controller) controller->AnimationStateChanged().RemoveAll(this);
  controller = playerAvatar->controller;
  if (!controller) return false;
  isMobile = static_cast<bool>(controller.As<MobileObject>());
  // A new mover counts as standing, so listeners get speed 0 and a stop before its first own
  // event.
  lastSpeed = 0;
  onSpeedChange.Raise(0);
  NoteStop();
  controller->AnimationStateChanged().Add(this, &PlayerAvatarMovementEvents::OnAnimationStateChanged);
  return true;
}

void PlayerAvatarMovementEvents::PhysicsStep() {
  const Weak<NavAgent> agent = CheckController() ? controller->Agent() : nullptr;
  if (!agent) return;
  const float speed = agent->Velocity().Magnitude();
  // A lastSpeed of 0 means standing, so this branch runs once per stop.
  if (lastSpeed != 0 && speed <= speedDiffCheckTreshold) {
    lastSpeed = 0;
    onSpeedChange.Raise(0);
    if (isMoving) NoteStop();
    return;
  }
  if (std::abs(speed - lastSpeed) <= speedDiffCheckTreshold) return;
  // The measured velocity decides whether something changed, but the agent's set speed is what is
  // kept and reported: with a threshold of 0.1 and a set speed of 3.5, a first reading of 0.5
  // raises 3.5 and a start.
  const bool stood = std::exchange(lastSpeed, agent->speed) == 0;
  // lastSpeed is already stored, so the check for standing above still works for a vehicle kept
  // quiet here.
  if (isMobile && !fireEventsOnMobileObject) return;
  onSpeedChange.Raise(lastSpeed);
  if (stood) NoteStart();
}

void PlayerAvatarMovementEvents::OnAnimationStateChanged(AnimationState state) {
  using enum AnimationState;
  if (state == None || state == Idle || state == Sit || state == Sleep) NoteStop();
  if (state == Walk || state == Run || state == Shuffle) NoteStart();
  for (AnimationTriggerEvent& entry : onAnimationChanged) {
    if (entry.StateTrigger == state) entry.OnTriggerEvent.Raise();
  }
}

void PlayerAvatarMovementEvents::NoteStart() {
  if (!std::exchange(isMoving, true)) onStartMove.Raise();
}

// Unlike a start, a stop is raised even if nothing was moving: Idle followed by Sit raises it
// twice.
void PlayerAvatarMovementEvents::NoteStop() {
  isMoving = false;
  onStopMove.Raise();
}

}  // namespace pelluna
