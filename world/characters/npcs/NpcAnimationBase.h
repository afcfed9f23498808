#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace pelluna {

class Animator;
class NavAgent;

/// What the controllers of non-player characters share: animator triggers, alone or in a timed sequence, and a walk
/// that the animator follows through its floats "Speed" and "Direction".
class NpcAnimationBase : public Component {
 public:
  /// Each trigger with the seconds to wait after it.
  using TriggerSequence = std::vector<std::pair<String, float>>;

  static void Describe(Type<NpcAnimationBase>& type);

  float WalkSpeed() const { return walkSpeed; }
  void SetWalkSpeed(float value);

  void PlayTrigger(const String& triggerName);
  void DoTriggerForTime(const String& triggerName, float) { PlayTrigger(triggerName); }
  void PlayTriggerSequence(TriggerSequence triggerList);

 protected:
  NpcAnimationBase(float turnSpeed, float turnDistance) : turnSpeed(turnSpeed), turnDistance(turnDistance) {}

  void SetUpAgent(float stoppingDistance);
  void WalkTo(Vector3 destination);
  bool HasBody() const;
  /// How a frame's turn went: the side (-1 or 1), the degrees turned since the last frame and the intensity.
  struct Turn {
    int sign;
    float angle;
    float intensity;
  };
  /// Keeps the visible model with the agent, and tells the animator how hard the character is turning.
  Turn FollowAgent();
  /// Eases into the final facing near the destination. True in the frame in which it comes within `arrivalDistance`.
  bool TurnToEndRotation(float arrivalDistance);

  Weak<Animator> npcAnimator;
  Weak<NavAgent> navAgent;
  Weak<SceneObject> npcMesh;
  Vector3 targetDestination;
  bool hasEndRotation = false;
  Quaternion endRotation;

 private:
  void SequenceStep();

  float walkSpeed = 1.5f;
  float turnSpeed;
  float turnDistance;
  /// Degrees of intensity that are lost each frame.
  float decayTurn = 0.25f;
  float maxTurnIntensity = 90;
  float intensityOfTurn = 0;
  Quaternion oldQuaternion;
  TriggerSequence currentSequence;
  size_t sequencePosition = 0;
};

}  // namespace pelluna
