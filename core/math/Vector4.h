/*
 * Gives a vector of four floats in which w is an ordinary component: it counts in lengths, dot
 * products and equality just like the other three. A Vector3 comes in together with a chosen w and
 * goes out again through XYZ. Code that uses it as a homogeneous point has to give w its special
 * meaning itself.
 */
#pragma once

#include "core/math/Math.h"
#include "core/math/Vector3.h"

namespace pelluna {

/// Four floats: a homogeneous point, a set of borders or a shader value.
struct Vector4 {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  constexpr Vector4() = default;
  constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
  // For a homogeneous point w is 1, and for a direction 0, so that a translation matrix moves the
  // one and not the other.
  constexpr Vector4(Vector3 xyz, float w) : x(xyz.x), y(xyz.y), z(xyz.z), w(w) {}

  static constexpr Vector4 Zero() { return {0, 0, 0, 0}; }
  static constexpr Vector4 One() { return {1, 1, 1, 1}; }

  // Drops w without dividing by it: (2, 4, 6, 2) gives (2, 4, 6), while the homogeneous point it
  // stands for is (1, 2, 3).
  constexpr Vector3 XYZ() const { return {x, y, z}; }

  constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
  constexpr Vector4 operator+(Vector4 other) const { return {x + other.x, y + other.y, z + other.z, w + other.w}; }
  constexpr Vector4 operator-(Vector4 other) const { return {x - other.x, y - other.y, z - other.z, w - other.w}; }
  constexpr Vector4 operator*(float factor) const { return {x * factor, y * factor, z * factor, w * factor}; }
  // Divides w as well, so dividing a homogeneous point by its own w leaves w at 1.
  constexpr Vector4 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor, w / divisor}; }
  friend constexpr Vector4 operator*(float factor, Vector4 vector) { return vector * factor; }
  constexpr Vector4& operator+=(Vector4 other) { return *this = *this + other; }
  constexpr Vector4& operator-=(Vector4 other) { return *this = *this - other; }
  constexpr Vector4& operator*=(float factor) { return *this = *this * factor; }
  constexpr Vector4& operator/=(float divisor) { return *this = *this / divisor; }
  /// True below a squared distance of 1e-10.
  constexpr bool operator==(const Vector4& other) const { return (*this - other).SqrMagnitude() < 1e-10f; }
  // Indexes 0 to 2 give x, y and z, and everything else gives w.
  constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }

  constexpr float SqrMagnitude() const { return Dot(*this, *this); }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  /// Zero for a vector too short to have a direction.
  Vector4 Normalized() const {
    // The length includes w, so the x, y and z of the result need not form a unit vector: (3, 0,
    // 0, 4) becomes (0.6, 0, 0, 0.8).
    const float length = Magnitude();
    return length > 1e-5f ? *this / length : Vector4();
  }

  static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static float Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }
  /// The product component by component.
  static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
  // When a comparison involves NaN it is false, so the component of b is taken, here and in Max.
  static constexpr Vector4 Min(Vector4 a, Vector4 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z, a.w < b.w ? a.w : b.w};
  }
  static constexpr Vector4 Max(Vector4 a, Vector4 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z, a.w > b.w ? a.w : b.w};
  }
  // Blends w along with the rest, and continues past both ends for t outside 0..1.
  static constexpr Vector4 LerpUnclamped(Vector4 from, Vector4 to, float t) { return from + (to - from) * t; }
  static constexpr Vector4 Lerp(Vector4 from, Vector4 to, float t) { return LerpUnclamped(from, to, Math::Clamp01(t)); }
};

}  // namespace pelluna
