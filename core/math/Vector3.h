/*
 * Gives the vector in space as a value type, with the same tolerant equality and the same layering
 * as Vector2: short operations are inline, and those with more cases are defined in the source
 * file. It builds on Vector2.h for conversions in both directions, so that header must not include
 * this one. Nothing here keeps state; the one function that carries something from call to call,
 * SmoothDamp, does so through the velocity its caller passes in.
 */
#pragma once

#include "core/math/Math.h"
#include "core/math/Vector2.h"

namespace pelluna {

/// A point or direction in left-handed space: x right, y up, z forward.
struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
  // Explicit, so that a plane vector does not turn into a space vector unnoticed. It lands in the
  // x-y plane unless z is given.
  constexpr explicit Vector3(Vector2 xy, float z = 0) : x(xy.x), y(xy.y), z(z) {}

  static constexpr Vector3 Zero() { return {0, 0, 0}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Right() { return {1, 0, 0}; }
  static constexpr Vector3 Left() { return {-1, 0, 0}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Down() { return {0, -1, 0}; }
  static constexpr Vector3 Forward() { return {0, 0, 1}; }
  static constexpr Vector3 Back() { return {0, 0, -1}; }

  constexpr Vector2 XY() const { return {x, y}; }
  // The view from above: z ends up in the y of the result, so the Vector3 constructor, which puts
  // y back into y, does not reverse this.
  constexpr Vector2 XZ() const { return {x, z}; }
  // Returns a changed copy and leaves this vector as it was, as WithY and WithZ do.
  constexpr Vector3 WithX(float value) const { return {value, y, z}; }
  constexpr Vector3 WithY(float value) const { return {x, value, z}; }
  constexpr Vector3 WithZ(float value) const { return {x, y, value}; }

  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
  constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
  constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
  // A divisor of zero is not caught here; Normalized tests the length before it divides.
  constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
  friend constexpr Vector3 operator*(float factor, Vector3 vector) { return vector * factor; }
  constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
  constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
  constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }
  constexpr Vector3& operator/=(float divisor) { return *this = *this / divisor; }
  /// True below a squared distance of 1e-10.
  constexpr bool operator==(const Vector3& other) const { return (*this - other).SqrMagnitude() < 1e-10f; }
  // Any index other than 0 and 1 gives z, including negative ones.
  constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

  // Squares of components beyond about 1.8e19 exceed the range of a float, and the length then
  // comes out infinite.
  constexpr float SqrMagnitude() const { return Dot(*this, *this); }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  /// Zero for a vector too short to have a direction.
  Vector3 Normalized() const {
    const float length = Magnitude();
    return length > 1e-5f ? *this / length : Vector3();
  }

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  /// The product component by component.
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // Gives the lower corner of the box around two points, as Max gives the upper one.
  static constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
  }
  static constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
  }
  // Computes from + (to - from) * t, so t = 1 can miss `to` by a rounding error.
  static constexpr Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) { return from + (to - from) * t; }
  static constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t) { return LerpUnclamped(from, to, Math::Clamp01(t)); }
  // Expects a normal of unit length; its sign does not matter, because it enters twice.
  static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal) {
    return direction - normal * (2 * Dot(direction, normal));
  }
  static Vector3 ClampMagnitude(Vector3 vector, float maxLength);
  // Covers at most maxDistance and lands exactly on the target once it is within reach: from 0 to
  // 10 with 3 the steps are 3, 6, 9, 10.
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
  /// See Math::SmoothDamp.
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                            float maxSpeed = Math::kInfinity);
  /// In degrees, 0..180; 0 when either has no length.
  static float Angle(Vector3 from, Vector3 to);
  /// In degrees, positive clockwise when `axis` points at the viewer.
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
  // Right crossed with Up gives Forward, and swapping the two gives Back. The length is the
  // product of both lengths and the sine of the angle between them, so parallel vectors give zero.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static Vector3 Project(Vector3 vector, Vector3 onto);
  // The normal may have any length. One too short to project onto leaves the vector unchanged,
  // because Project then returns zero.
  static Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal) { return vector - Project(vector, normal); }
  /// Some unit vector at right angles to `direction`.
  static Vector3 Perpendicular(Vector3 direction);
  /// Turns the direction evenly and blends the length.
  static Vector3 Slerp(Vector3 from, Vector3 to, float t);
  // The turn is limited in radians, although Angle and SignedAngle speak in degrees. Direction and
  // length change independently, each within its own limit.
  static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxLengthChange);
};

}  // namespace pelluna
