#pragma once

#include "core/math/Vector3.h"

namespace pelluna {

/// A half line. The constructor gives the direction unit length.
struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::Forward();

  Ray() = default;
  Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.Normalized()) {}

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace pelluna
