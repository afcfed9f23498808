/*
 * Bends chains of bones towards a target point in LateUpdate. OnCreate records each chain and its
 * reference directions; every frame then measures the angles to the target, eases them and spreads
 * the turn over the bones. Joints that should follow less are measured before the bending and
 * turned part of the way back after it. LookAtTarget steers the same target through a routine,
 * which ends by setting it to zero.
 */
#include "world/characters/avatars/HeadLookController.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Time.h"

namespace pelluna {
namespace {

constexpr float kUpResponsiveness = 5;
constexpr float kLookAheadDistance = 2;
constexpr float kLookAheadSeconds = 0.25f;
constexpr Vector3 kFollowOffset{0, -0.4f, 0};
constexpr float kFollowRadiansPerFrame = 0.1f;
constexpr float kFollowUnitsPerFrame = 0.2f;

// The signed angle between two directions after both are flattened onto the plane across the axis.
// From forward (0, 0, 1) to right (1, 0, 0) about up the cross product points up, which gives +90;
// the other way round it is -90.
float AngleAround(Vector3 from, Vector3 to, Vector3 axis) {
  from = Vector3::ProjectOnPlane(from, axis);
  to = Vector3::ProjectOnPlane(to, axis);
  return Vector3::Angle(from, to) * Math::Sign(Vector3::Dot(axis, Vector3::Cross(from, to)));
}

/// The part of an angle that a segment takes on.
float BendFor(float angle, const BendingSegment& segment) {
  // With the defaults (threshold 0, multiplier 0.6, difference 30, limit 80) an angle of 50 gives
  // max(30, 20) = 30. At 100 the second term takes over with max(60, 70) = 70, and at 120 the
  // resulting 90 is cut to 80.
  const float beyondThreshold = std::max(0.0f, std::abs(angle) - segment.thresholdAngleDifference);
  const float size =
      std::max(std::abs(beyondThreshold * segment.bendingMultiplier), std::abs(angle) - segment.maxAngleDifference);
  return Math::Clamp(size * Math::Sign(angle) * Math::Sign(segment.bendingMultiplier), -segment.maxBendingAngle,
                     segment.maxBendingAngle);
}

/// The unit vector nearest to `up` that is at right angles to `direction`.
Vector3 UprightTo(Vector3 direction, Vector3 up) {
  const Vector3 upright = Vector3::ProjectOnPlane(up, direction).Normalized();
  return upright == Vector3::Zero() ? Vector3::Perpendicular(direction) : upright;
}

Vector3 DirectionOf(const Weak<SceneObject>& joint) {
  return joint && joint->ChildCount() > 0 ? joint->Child(0)->Position() - joint->Position() : Vector3::Zero();
}

}  // namespace

PELLUNA_COMPONENT(HeadLookController);

void BendingSegment::Describe(Type<BendingSegment>& type) {
  using Self = BendingSegment;
  type.Field("firstTransform", &Self::firstTransform).Field("lastTransform", &Self::lastTransform);
  type.Field("thresholdAngleDifference", &Self::thresholdAngleDifference);
  type.Field("bendingMultiplier", &Self::bendingMultiplier).Field("maxAngleDifference", &Self::maxAngleDifference);
  type.Field("maxBendingAngle", &Self::maxBendingAngle).Field("responsiveness", &Self::responsiveness);
}

void NonAffectedJoints::Describe(Type<NonAffectedJoints>& type) {
  type.Field("joint", &NonAffectedJoints::joint).Field("effect", &NonAffectedJoints::effect);
}

void HeadLookController::Describe(Type<HeadLookController>& type) {
  using Self = HeadLookController;
  type.Field("LookAtTargetDuration", &Self::LookAtTargetDuration).Field("rootNode", &Self::rootNode);
  type.Field("segments", &Self::segments).Field("nonAffectedJoints", &Self::nonAffectedJoints);
  type.Field("headLookVector", &Self::headLookVector).Field("headUpVector", &Self::headUpVector);
  type.Field("targetObject", &Self::targetObject).Field("followTargetObject", &Self::followTargetObject);
  type.Field("useTargetObj", &Self::useTargetObj).Field("target", &Self::target).Field("effect", &Self::effect);
  type.Field("overrideAnimation", &Self::overrideAnimation);
}

void HeadLookController::OnCreate() {
  if (useTargetObj && targetObject) target = targetObject->Position();
  if (!rootNode) rootNode = Object();
  for (BendingSegment& segment : segments) SetUp(segment);
}

void HeadLookController::SetUp(BendingSegment& segment) const {
  if (!segment.firstTransform || !segment.firstTransform->Parent()) return;
  // Takes the look and up vectors from the root's space into that of the chain's parent, so they
  // stay valid however the character turns. It reads the pose at creation.
  const Quaternion toParent = segment.firstTransform->Parent()->Rotation().Inverse() * rootNode->Rotation();
  segment.referenceLookDir = toParent * headLookVector.Normalized();
  segment.dirUp = segment.referenceUpDir = toParent * headUpVector.Normalized();
  // Runs up to and including firstTransform, which must be lastTransform or an ancestor of it, or
  // the walk goes on to the top of the scene.
  for (Weak<SceneObject> bone = segment.lastTransform; bone; bone = bone->Parent()) {
    segment.chain.push_back(bone);
    segment.origRotations.push_back(bone->LocalRotation());
    if (bone == segment.firstTransform) break;
  }
}

void HeadLookController::LateUpdate() {
  if (useTargetObj) FollowObjects();
  if (target == Vector3::Zero() || Time::Delta() == 0) return;

  std::vector<Vector3> directions;
  // Taken before the bending, because a chain's bones carry the joints below them along.
  for (const NonAffectedJoints& each : nonAffectedJoints) directions.push_back(DirectionOf(each.joint));
  for (BendingSegment& segment : segments) Bend(segment);

  for (size_t i = 0; i < directions.size(); ++i) {
    const auto& [joint, share] = nonAffectedJoints[i];
    if (directions[i] == Vector3::Zero()) continue;
    const Vector3 bent = DirectionOf(joint);
    // A share of 0 brings back the direction from before the bending and 1 leaves the bent one; at
    // 0.25 a swing of 40 degrees is reduced to 10.
    joint->SetRotation(Quaternion::FromToRotation(bent, Vector3::Slerp(directions[i], bent, share)) *
                       joint->Rotation());
  }
}

void HeadLookController::FollowObjects() {
  if (targetObject) target = targetObject->Position();
  if (!followTargetObject) return;
  target = Vector3::RotateTowards(target, followTargetObject->Position() + kFollowOffset, kFollowRadiansPerFrame,
                                  kFollowUnitsPerFrame);
}

void HeadLookController::Bend(BendingSegment& segment) const {
  if (overrideAnimation) {
    for (size_t i = 0; i < segment.chain.size(); ++i) {
      if (segment.chain[i]) segment.chain[i]->SetLocalRotation(segment.origRotations[i]);
    }
  }
  // A chain whose top bone has come off its model bends no more, and the others still do.
  if (segment.chain.empty() || !segment.firstTransform || !segment.firstTransform->Parent() || !segment.lastTransform)
    return;
  const Quaternion parent = segment.firstTransform->Parent()->Rotation();
  const Vector3 ahead = segment.referenceLookDir;
  const Vector3 up = segment.referenceUpDir;
  const Vector3 wanted = parent.Inverse() * (target - segment.lastTransform->Position()).Normalized();

  // First the turn about the up axis, then the rise out of the level plane. A target 45 degrees
  // above gives -45 for the second, and a negative turn about the sideways axis raises the look
  // again further down.
  const float horizontal = AngleAround(ahead, wanted, up);
  const float vertical = AngleAround(Vector3::ProjectOnPlane(wanted, up), wanted, Vector3::Cross(up, wanted));
  // Covers a fraction of the remaining way: at 0.02 seconds a frame and a responsiveness of 5 that
  // is a tenth, so from 0 towards 30 it goes to 3 and then to 5.7.
  segment.angleH = Math::Lerp(segment.angleH, BendFor(horizontal, segment), Time::Delta() * segment.responsiveness);
  segment.angleV = Math::Lerp(segment.angleV, BendFor(vertical, segment), Time::Delta() * segment.responsiveness);

  const Vector3 look = (Quaternion::AngleAxis(segment.angleH, up) *
                        Quaternion::AngleAxis(segment.angleV, Vector3::Cross(up, ahead)) * ahead)
                           .Normalized();
  // Starts from the last frame's up direction so that the head does not roll suddenly, and squares
  // the result with the new look direction.
  segment.dirUp =
      UprightTo(look, Vector3::Slerp(segment.dirUp, UprightTo(look, up), Time::Delta() * kUpResponsiveness));

  const Quaternion bend =
      parent * Quaternion::LookRotation(look, segment.dirUp) * (parent * Quaternion::LookRotation(ahead, up)).Inverse();
  // Each bone gets an equal part and carries the bones below it, so the parts add up: at full
  // effect a bend of 30 over two bones turns each by 15 and the end by 30.
  const Quaternion share =
      Quaternion::Slerp(Quaternion::Identity(), bend, effect / static_cast<float>(segment.chain.size()));
  for (const auto& bone : segment.chain) bone->SetRotation(share * bone->Rotation());
}

void HeadLookController::LookAtTarget(Vector3 point, float duration) {
  lookAtRoutine.Stop();
  lookAtRoutine = StartRoutine(LookForAWhile(point, duration > 0 ? duration : LookAtTargetDuration));
}

Routine HeadLookController::LookForAWhile(Vector3 point, float duration) {
  while (true) {
    target = point;
    co_await Seconds(duration);
    const Vector3 ahead = rootNode->Position() + rootNode->Forward() * kLookAheadDistance;
    // Equal points mean that the character has not moved during the last wait. One that stands
    // still thus looks at the given point, then ahead for 0.25 seconds, and is released.
    if (point == ahead) break;
    point = ahead;
    duration = kLookAheadSeconds;
  }
  target = Vector3::Zero();
}

}  // namespace pelluna
