#pragma once

#include "core/math/Vector3.h"

namespace pelluna {

/// A rotation. Angles are degrees. The all-zero value, as found in blank records, acts as the identity.
struct Quaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  static constexpr Quaternion Identity() { return {}; }
  /// Turns about z, then x, then y.
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 angles) { return Euler(angles.x, angles.y, angles.z); }
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  /// Points z along `forward` with y as near to `up` as can be; the identity for a zero `forward`.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
  static Quaternion FromToRotation(Vector3 from, Vector3 to);

  /// Each in [0, 360).
  Vector3 EulerAngles() const;
  void ToAngleAxis(float& degrees, Vector3& axis) const;
  Quaternion Normalized() const;
  Quaternion Inverse() const;

  /// `other` is applied first.
  Quaternion operator*(Quaternion other) const;
  Quaternion& operator*=(Quaternion other) { return *this = *this * other; }
  Vector3 operator*(Vector3 vector) const {
    const Vector3 axis{x, y, z};
    const Vector3 twice = Vector3::Cross(axis, vector) * 2;
    return vector + twice * w + Vector3::Cross(axis, twice);
  }
  /// True for rotations less than about a sixth of a degree apart.
  bool operator==(const Quaternion& other) const;

  static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static float Angle(Quaternion a, Quaternion b);
  /// The blends take the shorter way round.
  static Quaternion Lerp(Quaternion from, Quaternion to, float t);
  static Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return SlerpUnclamped(from, to, Math::Clamp01(t));
  }
  static Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
};

}  // namespace pelluna
