#pragma once

#include <optional>

#include "core/math/Ray.h"

namespace pelluna {

struct Matrix4;

/// An axis-aligned box. Its faces count as inside.
struct Bounds {
  Vector3 center;
  /// Half of the size.
  Vector3 extents;

  constexpr Bounds() = default;
  constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size / 2) {}
  static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) / 2, max - min}; }

  constexpr Vector3 Min() const { return center - extents; }
  constexpr Vector3 Max() const { return center + extents; }
  constexpr Vector3 Size() const { return extents * 2; }

  void Encapsulate(Vector3 point) { *this = FromMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }
  void Encapsulate(const Bounds& other) {
    *this = FromMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
  }
  /// Adds to the size: each face moves by half of the amount.
  void Expand(Vector3 amount) { extents += amount / 2; }
  void Expand(float amount) { Expand(Vector3::One() * amount); }

  bool Contains(Vector3 point) const { return Intersects({point, Vector3::Zero()}); }
  bool Intersects(const Bounds& other) const;
  Vector3 ClosestPoint(Vector3 point) const { return Vector3::Min(Max(), Vector3::Max(Min(), point)); }
  float SqrDistance(Vector3 point) const { return (ClosestPoint(point) - point).SqrMagnitude(); }
  /// How far along the ray the box is entered; 0 from inside.
  std::optional<float> Raycast(const Ray& ray) const;
  /// The smallest axis-aligned box around this one after the transform.
  Bounds Transformed(const Matrix4& matrix) const;

  constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace pelluna
