#pragma once

#include <vector>

#include "core/math/Rect.h"
#include "core/math/Vector2.h"
#include "core/math/Vector4.h"

namespace pelluna {

/// What of a convex polygon lies where `side` is not negative. `side` measures each corner against the cut and must
/// change evenly along an edge, as a signed distance from a plane does.
template <typename Point, typename Side>
std::vector<Point> CutPolygon(const std::vector<Point>& polygon, Side side) {
  std::vector<Point> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    const float da = side(a), db = side(b);
    if (da >= 0) kept.push_back(a);
    if ((da < 0) != (db < 0)) kept.push_back(a + (b - a) * (da / (da - db)));
  }
  return kept;
}

/// A polygon in clip space cut to what lies between the near and the far clip planes, where -w <= z <= w, which is all
/// of it that a camera draws.
inline std::vector<Vector4> BetweenClipPlanes(std::vector<Vector4> polygon) {
  polygon = CutPolygon(polygon, [](Vector4 point) { return point.z + point.w; });
  return CutPolygon(polygon, [](Vector4 point) { return point.w - point.z; });
}

/// What of a convex polygon lies inside a rectangle, such as the part of the screen that a camera draws.
inline std::vector<Vector2> CutToRect(std::vector<Vector2> polygon, const Rect& area) {
  polygon = CutPolygon(polygon, [&](Vector2 point) { return point.x - area.x; });
  polygon = CutPolygon(polygon, [&](Vector2 point) { return point.y - area.y; });
  polygon = CutPolygon(polygon, [&](Vector2 point) { return area.XMax() - point.x; });
  return CutPolygon(polygon, [&](Vector2 point) { return area.YMax() - point.y; });
}

}  // namespace pelluna
