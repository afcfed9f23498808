#pragma once

#include <optional>

#include "core/math/Ray.h"

namespace pelluna {

/// The points p with Dot(normal, p) + distance = 0.
struct Plane {
  Vector3 normal = Vector3::Up();
  float distance = 0;

  Plane() = default;
  Plane(Vector3 normal, float distance) : normal(normal.Normalized()), distance(distance) {}
  Plane(Vector3 normal, Vector3 point) : normal(normal.Normalized()), distance(-Vector3::Dot(this->normal, point)) {}
  /// Faces the side from which the three points run clockwise.
  Plane(Vector3 a, Vector3 b, Vector3 c) : Plane(Vector3::Cross(b - a, c - a), a) {}

  /// Positive on the side that the normal points to.
  float DistanceTo(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
  Vector3 ClosestPoint(Vector3 point) const { return point - normal * DistanceTo(point); }

  /// How far along the ray the plane is met, from either side.
  std::optional<float> Raycast(const Ray& ray) const {
    const float approach = Vector3::Dot(ray.direction, normal);
    if (std::abs(approach) < 1e-7f) return std::nullopt;
    const float along = -DistanceTo(ray.origin) / approach;
    return along >= 0 ? std::optional(along) : std::nullopt;
  }
};

}  // namespace pelluna
