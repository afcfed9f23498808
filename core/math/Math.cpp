/*
 * Implements the scalar helpers for rounding, easing, wrapping and damping. The angle functions
 * rest on Repeat, which folds a difference into one turn, so that they work across the jump from
 * 360 to 0. Nothing is stored between calls: the damping functions read and update the caller's
 * velocity.
 */
#include "core/math/Math.h"

#include <algorithm>

#include "core/math/Vector3.h"

namespace pelluna::Math {

double Round(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  const double scaled = value * scale;
  // If scaling overflows, the value comes back unchanged, as infinities and NaN do. With one
  // decimal, 1.25 becomes 12.5, then 12, then 1.2.
  return std::isfinite(scaled) ? Round(scaled) / scale : value;
}

int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // NaN passes through both comparisons in Clamp, and casting it to int is undefined, so it is
  // caught first.
  return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

bool Approximately(float a, float b) {
  const float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
  // The exact test is needed for equal infinities, whose difference is NaN.
  return a == b || std::abs(b - a) < tolerance;
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = t * t * (3 - 2 * t);
  return to * t + from * (1 - t);
}

float MoveTowards(float current, float target, float maxDelta) {
  // A negative `maxDelta` moves away from the target.
  return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float Repeat(float value, float length) {
  return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

// With length 3, a value of 4 has come 1 back from the top: 3 - |4 - 3| = 2.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

float NormalizeAngle(float degrees) {
  const float angle = Repeat(degrees, 360);
  // Repeat(-1e-9, 360) rounds up to exactly 360, which has to become 0 to keep the range half
  // open.
  return angle >= 360 ? 0 : angle;
}

float DeltaAngle(float from, float to) {
  const float delta = Repeat(to - from, 360);
  // From 10 to 350 the difference is 340, which becomes -20.
  return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  // Aiming at current + delta takes the short way, so the result can leave 0..360: from 350
  // towards 10 by 15 gives 365.
  return std::abs(delta) < maxDelta ? target : MoveTowards(current, current + delta, maxDelta);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  // Runs the vector spring along x alone; `speed` carries the velocity in and the new one back
  // out.
  Vector3 speed{velocity, 0, 0};
  const Vector3 result = Vector3::SmoothDamp({current, 0, 0}, {target, 0, 0}, speed, smoothTime, deltaTime, maxSpeed);
  velocity = speed.x;
  return result.x;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime, maxSpeed);
}

}  // namespace pelluna::Math
