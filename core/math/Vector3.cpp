/*
 * Holds the vector operations that need branches, square roots or rotations; Vector2 borrows
 * several of them. Slerp and RotateTowards treat direction and length apart: Turned yields a unit
 * vector, which they then scale. Inputs without a usable direction are caught first and handled by
 * a straight-line blend or move.
 */
#include "core/math/Vector3.h"

#include <algorithm>

#include "core/math/Quaternion.h"

namespace pelluna {
namespace {

/// The direction of `from`, turned towards that of `to`.
Vector3 Turned(Vector3 from, Vector3 to, float degrees) {
  // The cross product vanishes when both directions are the same or opposite. For opposite ones
  // any axis at right angles gives a valid half turn, so Perpendicular picks one.
  Vector3 axis = Vector3::Cross(from.Normalized(), to.Normalized()).Normalized();
  if (axis == Vector3::Zero()) axis = Vector3::Perpendicular(from);
  return Quaternion::AngleAxis(degrees, axis) * from.Normalized();
}

}  // namespace

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
  // Comparing squares needs no root for vectors that are short enough. (3, 4, 0) with a limit of 2
  // has 25 > 4 and becomes (1.2, 1.6, 0).
  return vector.SqrMagnitude() > maxLength * maxLength ? vector / vector.Magnitude() * maxLength : vector;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
  const Vector3 way = target - current;
  const float distance = way.Magnitude();
  // The test for 0 avoids dividing by zero when maxDistance is negative, which otherwise moves
  // away from the target. Arrival returns the target itself, free of rounding.
  return distance == 0 || distance <= maxDistance ? target : current + way / distance * maxDistance;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                            float maxSpeed) {
  if (deltaTime <= 0) return current;
  // The lower bound prevents a division by zero, and keeps the infinite default of maxSpeed from
  // being multiplied by 0 into NaN.
  smoothTime = std::max(smoothTime, 1e-4f);
  // A critically damped spring, with the exponential decay taken as its usual cubic approximation.
  const float stiffness = 2 / smoothTime;
  const float x = stiffness * deltaTime;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  // Limiting the offset caps the speed: the spring then pulls towards current - offset, a point no
  // further off than maxSpeed * smoothTime.
  const Vector3 offset = ClampMagnitude(current - target, maxSpeed * smoothTime);
  const Vector3 drift = (velocity + offset * stiffness) * deltaTime;
  // From 0 to 10 at rest, with smoothTime 1 and deltaTime 0.5: stiffness is 2, x is 1 and decay
  // about 0.368. Offset and drift are both -10, so next is 10 - 20 * 0.368, about 2.63, and the
  // velocity becomes about 7.37.
  const Vector3 next = current - offset + (offset + drift) * decay;
  velocity = (velocity - drift * stiffness) * decay;
  // A positive dot product means that next has passed the target. It then stops there with no
  // velocity, so that it cannot swing back.
  if (Dot(target - current, next - target) <= 0) return next;
  velocity = Zero();
  return target;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
  if (from.SqrMagnitude() * to.SqrMagnitude() < 1e-30f) return 0;
  // Both arguments of atan2 grow with the product of the lengths, so nothing needs normalizing,
  // and the result stays accurate near 0 and 180 degrees, where an arc cosine would not.
  return std::atan2(Cross(from, to).Magnitude(), Dot(from, to)) * Math::kRadToDeg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  return Angle(from, to) * Math::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onto) {
  const float squared = onto.SqrMagnitude();
  // Dividing by the squared length lets onto have any length: (3, 4, 0) onto (2, 0, 0) gives the
  // factor 6 / 4 and the result (3, 0, 0).
  return squared < 1e-30f ? Zero() : onto * (Dot(vector, onto) / squared);
}

Vector3 Vector3::Perpendicular(Vector3 direction) {
  const Vector3 level = ProjectOnPlane(Up(), direction);
  // Up leaves almost nothing on the plane when the direction is within about half a degree of
  // vertical, so Right takes its place.
  return (level.SqrMagnitude() > 1e-4f ? level : ProjectOnPlane(Right(), direction)).Normalized();
}

Vector3 Vector3::Slerp(Vector3 from, Vector3 to, float t) {
  if (from == Zero() || to == Zero()) return Lerp(from, to, t);
  // From (1, 0, 0) to (0, 3, 0) with t = 0.5, this turns by 45 of the 90 degrees and gives the
  // length 2.
  return Turned(from, to, Angle(from, to) * Math::Clamp01(t)) * Math::Lerp(from.Magnitude(), to.Magnitude(), t);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLengthChange) {
  if (current == Zero() || target == Zero()) return MoveTowards(current, target, maxLengthChange);
  const float length = Math::MoveTowards(current.Magnitude(), target.Magnitude(), maxLengthChange);
  const float step = maxRadians * Math::kRadToDeg;
  // A step that covers the whole angle takes the target's direction as it is, so the turn cannot
  // overshoot.
  return (step >= Angle(current, target) ? target.Normalized() : Turned(current, target, step)) * length;
}

}  // namespace pelluna
