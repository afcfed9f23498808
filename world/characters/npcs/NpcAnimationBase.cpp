/*
 * Supplies the walking, turning and trigger code that the character controllers build on. A
 * subclass calls SetUpAgent once, then WalkTo for each destination, and in its Update FollowAgent
 * followed by TurnToEndRotation. The turn state carries over between frames: oldQuaternion holds
 * the last rotation, and intensityOfTurn builds up and decays.
 */
#include "world/characters/npcs/NpcAnimationBase.h"

#include <cmath>

#include "core/diagnostics/Log.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"

namespace pelluna {

PELLUNA_COMPONENT(NpcAnimationBase);

void NpcAnimationBase::Describe(Type<NpcAnimationBase>& type) {
  using Self = NpcAnimationBase;
  type.Field("npcAnimator", &Self::npcAnimator)
      .Field("npcMesh", &Self::npcMesh)
      .Property("walkSpeed", &Self::WalkSpeed, &Self::SetWalkSpeed);
  type.Field("hasEndRotation", &Self::hasEndRotation)
      .Field("endRotation", &Self::endRotation)
      .Field("decayTurn", &Self::decayTurn)
      .Field("maxTurnIntensity", &Self::maxTurnIntensity)
      .Field("turnSpeed", &Self::turnSpeed)
      .Field("turnDistance", &Self::turnDistance);
  type.Operation("PlayTrigger", &Self::PlayTrigger);
}

void NpcAnimationBase::SetWalkSpeed(float value) {
  walkSpeed = value;
  if (navAgent) navAgent->speed = value;
}

void NpcAnimationBase::PlayTrigger(const String& triggerName) {
  if (!npcAnimator) npcAnimator = GetComponent<Animator>();
  if (npcAnimator) npcAnimator->SetTrigger(triggerName.View());
}

void NpcAnimationBase::PlayTriggerSequence(TriggerSequence triggerList) {
  currentSequence = std::move(triggerList);
  sequencePosition = 0;
  SequenceStep();
}

// The position advances before the trigger plays, and each step schedules the next. An empty list
// does nothing, and the last entry's delay is not used.
void NpcAnimationBase::SequenceStep() {
  if (sequencePosition >= currentSequence.size()) return;
  const auto [trigger, delay] = currentSequence[sequencePosition++];
  PlayTrigger(trigger);
  if (sequencePosition < currentSequence.size()) CallAfter(delay, &NpcAnimationBase::SequenceStep);
}

void NpcAnimationBase::SetUpAgent(float stoppingDistance) {
  navAgent = Object()->GetOrAddComponent<NavAgent>();
  navAgent->stoppingDistance = stoppingDistance;
  navAgent->acceleration = 5;
  navAgent->angularSpeed = 360;
  navAgent->autoBraking = true;
  navAgent->speed = walkSpeed;
  navAgent->updateRotation = true;
  // Starting from the present rotation keeps the first frame from counting as a turn.
  oldQuaternion = Object()->Rotation();
}

void NpcAnimationBase::WalkTo(Vector3 destination) {
  Log::Info("{} walks to ({}, {}, {})", Object()->Name(), destination.x, destination.y, destination.z);
  targetDestination = destination;
  navAgent->speed = walkSpeed;
  // TurnToEndRotation switches this off near a destination, so each new walk must give the turning
  // back to the agent.
  navAgent->updateRotation = true;
  navAgent->SetDestination(destination);
}

bool NpcAnimationBase::HasBody() const { return npcAnimator && navAgent && npcMesh; }

// Needs the animator, the agent and the mesh, so callers check HasBody first.
NpcAnimationBase::Turn NpcAnimationBase::FollowAgent() {
  npcMesh->SetPosition(Object()->Position());
  const Quaternion rotation = Object()->Rotation();
  // Adding 360 before the remainder keeps the difference from 0 up to 360. From yaw 350 to 10 it
  // is 340, which gives sign -1; from 10 to 350 it is 20, which gives 1.
  const float yawDifference = std::fmod(oldQuaternion.EulerAngles().y - rotation.EulerAngles().y + 360, 360.0f);
  const float angle = rotation == oldQuaternion ? 0 : Quaternion::Angle(rotation, oldQuaternion);
  // A frame that finds the intensity out of range only pulls it back. Otherwise a turn of 3
  // degrees adds 2.75 at the default decay, and a frame without a turn takes 0.25 away.
  if (intensityOfTurn < 0 || intensityOfTurn > maxTurnIntensity) {
    intensityOfTurn = Math::Clamp(intensityOfTurn, 0.0f, maxTurnIntensity);
  } else if (angle > 0 || intensityOfTurn != 0) {
    intensityOfTurn += angle - decayTurn;
  }
  const int sign = yawDifference > 180 ? -1 : 1;
  npcAnimator->SetFloat("Direction", static_cast<float>(sign) * intensityOfTurn);
  oldQuaternion = rotation;
  return {sign, angle, intensityOfTurn};
}

bool NpcAnimationBase::TurnToEndRotation(float arrivalDistance) {
  if (!hasEndRotation) return false;
  const float distance = Vector3::Distance(Object()->Position(), targetDestination);
  if (distance < turnDistance) {
    // The agent would otherwise keep turning the character along its path, against the easing
    // below.
    navAgent->updateRotation = false;
    // With a turnSpeed of 2 and a frame of 0.02 seconds, each frame covers 4 percent of the angle
    // that remains.
    Object()->SetRotation(
        Quaternion::Lerp(Object()->Rotation(), endRotation, Math::Clamp01(Time::Delta() * turnSpeed)));
  }
  hasEndRotation = distance >= arrivalDistance;
  return !hasEndRotation;
}

}  // namespace pelluna
