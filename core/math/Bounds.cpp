/*
 * Tests a box against boxes and rays one axis at a time, and fits a new box around a transformed
 * one.
 */
#include "core/math/Bounds.h"

#include <algorithm>

#include "core/math/Matrix4.h"

namespace pelluna {

// Builds the overlap of both boxes, which is real if low does not pass high on any axis. Equality
// counts, so a box of no size works as a point.
bool Bounds::Intersects(const Bounds& other) const {
  const Vector3 low = Vector3::Max(Min(), other.Min());
  const Vector3 high = Vector3::Min(Max(), other.Max());
  return low.x <= high.x && low.y <= high.y && low.z <= high.z;
}

std::optional<float> Bounds::Raycast(const Ray& ray) const {
  // Starting at 0 ignores what lies behind the origin. For a box from 2 to 4 ahead at speed 1,
  // enter becomes 2 and leave 4.
  float enter = 0;
  float leave = Math::kInfinity;
  for (int axis = 0; axis < 3; ++axis) {
    const float toLow = Min()[axis] - ray.origin[axis];
    const float toHigh = Max()[axis] - ray.origin[axis];
    const float speed = ray.direction[axis];
    // A ray parallel to these faces never crosses them, so it misses unless it starts between
    // them; dividing would be meaningless.
    if (speed == 0) {
      if (toLow > 0 || toHigh < 0) return std::nullopt;
      continue;
    }
    enter = std::max(enter, std::min(toLow / speed, toHigh / speed));
    leave = std::min(leave, std::max(toLow / speed, toHigh / speed));
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
  Bounds result{matrix.MultiplyPoint(center), Vector3::Zero()};
  for (int axis = 0; axis < 3; ++axis) {
    const Vector3 edge = matrix.columns[axis].XYZ() * extents[axis];
    // Adds up the absolute reach of each half edge. A square with extents of 1, turned by 45
    // degrees, gets 0.707 + 0.707 = 1.414.
    result.extents += Vector3::Max(edge, -edge);
  }
  return result;
}

}  // namespace pelluna
