/*
 * Gives the plane vector as a small value type whose short operations are inline and build on one
 * another: the compound operators on the plain ones, lengths and distances on Dot. The operations
 * that go through Vector3 are only declared here and defined in the source file, because Vector3.h
 * itself includes this header. Equality allows a tolerance, so two vectors that compare equal may
 * still hold different numbers.
 */
#pragma once

#include "core/math/Math.h"

namespace pelluna {

/// A point or direction in the plane: x right, y up.
struct Vector2 {
  float x = 0;
  float y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}

  static constexpr Vector2 Zero() { return {0, 0}; }
  static constexpr Vector2 One() { return {1, 1}; }
  static constexpr Vector2 Right() { return {1, 0}; }
  static constexpr Vector2 Left() { return {-1, 0}; }
  static constexpr Vector2 Up() { return {0, 1}; }
  static constexpr Vector2 Down() { return {0, -1}; }

  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
  // The divisor must not be zero, or the components become infinite or NaN.
  constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  friend constexpr Vector2 operator*(float factor, Vector2 vector) { return vector * factor; }
  constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
  constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
  constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
  constexpr Vector2& operator/=(float divisor) { return *this = *this / divisor; }
  /// True below a squared distance of 1e-10.
  constexpr bool operator==(const Vector2& other) const { return (*this - other).SqrMagnitude() < 1e-10f; }
  // Axis 0 is x and any other index gives y; the index is not checked.
  constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

  // Spares the square root where lengths are only compared, as operator== does.
  constexpr float SqrMagnitude() const { return Dot(*this, *this); }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  /// Zero for a vector too short to have a direction.
  Vector2 Normalized() const {
    // (3, 4) has length 5 and gives (0.6, 0.8). At 1e-5 or below, dividing would blow rounding
    // noise up into a direction.
    const float length = Magnitude();
    return length > 1e-5f ? *this / length : Vector2();
  }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  /// The product component by component.
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // Each component is chosen on its own, so the minimum of (1, 5) and (3, 2) is (1, 2), which is
  // neither input.
  static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
  static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
  // A t outside 0..1 runs past the ends: from 1 to 3 with t = 2 gives 5.
  static constexpr Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t) { return from + (to - from) * t; }
  static constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) { return LerpUnclamped(from, to, Math::Clamp01(t)); }
  // The normal must have unit length, or the result is scaled wrongly. For (1, -1) and normal (0,
  // 1) the dot product is -1, so (0, -2) is subtracted and (1, 1) comes back.
  static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal) {
    return direction - normal * (2 * Dot(direction, normal));
  }
  static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
  /// See Math::SmoothDamp.
  static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                            float maxSpeed = Math::kInfinity);
  /// In degrees, 0..180; 0 when either has no length.
  static float Angle(Vector2 from, Vector2 to);
  /// In degrees, positive counter-clockwise.
  static float SignedAngle(Vector2 from, Vector2 to);
  // Positive when b lies counter-clockwise of a, which is where SignedAngle gets its sign.
  // Swapping the arguments flips it.
  static constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
  /// A quarter turn counter-clockwise.
  static constexpr Vector2 Perpendicular(Vector2 direction) { return {-direction.y, direction.x}; }
};

}  // namespace pelluna
