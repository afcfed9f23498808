#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace pelluna {

/// A chain of bones that bends towards what a character looks at. Angles are degrees.
struct BendingSegment {
  static void Describe(Type<BendingSegment>& type);

  /// The top of the chain, such as the neck, and its end, such as the head.
  Weak<SceneObject> firstTransform;
  Weak<SceneObject> lastTransform;
  /// Smaller angles are ignored.
  float thresholdAngleDifference = 0;
  /// The share of the angle that the chain takes. A negative one looks away.
  float bendingMultiplier = 0.6f;
  /// The chain never lags further behind than this.
  float maxAngleDifference = 30;
  float maxBendingAngle = 80;
  float responsiveness = 5;

  float angleH = 0;
  float angleV = 0;
  // In the space of the chain's parent.
  Vector3 dirUp;
  Vector3 referenceLookDir;
  Vector3 referenceUpDir;
  /// The bones from the end upward, with their local rotations at rest.
  std::vector<Weak<SceneObject>> chain;
  std::vector<Quaternion> origRotations;
};

/// A joint that follows the bending only by a share, such as a shoulder.
struct NonAffectedJoints {
  static void Describe(Type<NonAffectedJoints>& type);

  Weak<SceneObject> joint;
  float effect = 0;
};

/// Turns a character's neck and head towards a point, on top of its animation.
class HeadLookController : public Component {
 public:
  static void Describe(Type<HeadLookController>& type);

  float LookAtTargetDuration = 1;
  Weak<SceneObject> rootNode;
  std::vector<BendingSegment> segments;
  std::vector<NonAffectedJoints> nonAffectedJoints;
  Vector3 headLookVector = Vector3::Forward();
  Vector3 headUpVector = Vector3::Up();
  /// With `useTargetObj`, the target is taken from the first and eased towards the second.
  Weak<SceneObject> targetObject;
  Weak<SceneObject> followTargetObject;
  bool useTargetObj = false;
  /// Zero switches the looking off.
  Vector3 target;
  float effect = 1;
  /// Bends from the pose of rest instead of the animated one.
  bool overrideAnimation = false;

  /// Looks there for a while, then ahead until the character is still. Without a duration the default is used.
  void LookAtTarget(Vector3 point, float duration = 0);

  void OnCreate() override;
  void LateUpdate() override;

 private:
  void SetUp(BendingSegment& segment) const;
  void FollowObjects();
  void Bend(BendingSegment& segment) const;
  Routine LookForAWhile(Vector3 point, float duration);

  RoutineHandle lookAtRoutine;
};

}  // namespace pelluna
