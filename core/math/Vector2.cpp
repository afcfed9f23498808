/*
 * Runs the longer plane operations through their Vector3 counterparts: the inputs are lifted to z
 * = 0 and z is dropped from a vector result, so both types share one algorithm.
 */
#include "core/math/Vector2.h"

#include "core/math/Vector3.h"

namespace pelluna {

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
  return Vector3::ClampMagnitude(Vector3(vector), maxLength).XY();
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
  return Vector3::MoveTowards(Vector3(current), Vector3(target), maxDistance).XY();
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                            float maxSpeed) {
  Vector3 speed(velocity);
  const Vector3 result = Vector3::SmoothDamp(Vector3(current), Vector3(target), speed, smoothTime, deltaTime, maxSpeed);
  // Hands the new speed back to the caller, whose next step has to start from it.
  velocity = speed.XY();
  return result.XY();
}

float Vector2::Angle(Vector2 from, Vector2 to) { return Vector3::Angle(Vector3(from), Vector3(to)); }

// From (1, 0) to (0, 1) Cross is 1, so the result is +90.
float Vector2::SignedAngle(Vector2 from, Vector2 to) { return Angle(from, to) * Math::Sign(Cross(from, to)); }

}  // namespace pelluna
