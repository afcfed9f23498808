#pragma once

#include <cmath>
#include <limits>
#include <type_traits>

/// Single-precision helpers. Angles are degrees unless a name says otherwise.
namespace pelluna::Math {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Unlike std::clamp this is defined for min > max: the lower limit is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  return value < min ? min : (value > max ? max : value);
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
/// 1 for zero and above, else -1.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

/// Halves go to the even neighbour.
inline float Round(float value) { return std::nearbyint(value); }
inline double Round(double value) { return std::nearbyint(value); }
double Round(double value, int decimals);

/// The conversions to int saturate, and NaN gives 0.
int TruncateToInt(double value);
inline int RoundToInt(double value) { return TruncateToInt(Round(value)); }
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

/// Equal within a millionth of the larger magnitude.
bool Approximately(float a, float b);

constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
/// Where `value` lies between the two, in 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);

/// Wraps into 0..length, also from below zero.
float Repeat(float value, float length);
float PingPong(float value, float length);

/// The same direction in [0, 360).
float NormalizeAngle(float degrees);
/// The shortest turn from one angle to the other, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);

/// One step of a critically damped spring that arrives in about `smoothTime` and never overshoots.
/// The caller keeps `velocity` between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = kInfinity);

/// Gradient noise in 0..1 that changes smoothly, repeats every 256 units and is 0.5 at every whole point. The same
/// on every machine, so that seeded landscapes come out alike.
float PerlinNoise(float x, float y);

}  // namespace pelluna::Math
