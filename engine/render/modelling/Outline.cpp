/*
 * Makes 2D outlines whose points carry normals, and cuts polygons into triangles. Corners become
 * arcs, and each arc is limited by the length of its edges so that neighbours do not overlap.
 * Normals point to the right of the direction of travel, which is outwards on a counter-clockwise
 * curve; the triangulation expects that direction too.
 */
#include "engine/render/modelling/Outline.h"

#include <algorithm>
#include <numeric>

namespace pelluna::modelling {
namespace {

Vector2 RightOf(Vector2 way) { return -Vector2::Perpendicular(way.Normalized()); }

Vector2 Turned(Vector2 vector, float radians) {
  return vector * std::cos(radians) + Vector2::Perpendicular(vector) * std::sin(radians);
}

void AddCorner(Outline& outline, Vector2 corner, Vector2 in, Vector2 out, float longestCut, float radius,
               float degreesPerStep) {
  // Held short of a full reversal, where the tangent below would grow without bound.
  const float degrees = Math::Clamp(Vector2::SignedAngle(in, out), -179, 179);
  if (std::abs(degrees) < 0.5f) return outline.push_back({corner, RightOf(in)});

  const float turn = degrees * Math::kDegToRad;
  // How far the arc starts before the corner, for each unit of radius. At 90 degrees it is 1, so a
  // radius of 2 with a longest cut of 1 shrinks to 1.
  const float cutPerRadius = std::tan(std::abs(turn) / 2);
  radius = std::min(radius, longestCut / cutPerRadius);
  const Vector2 start = corner - in.Normalized() * (radius * cutPerRadius);
  // Negative on a right turn, which puts the centre on the other side while the normals still
  // point right.
  const float signedRadius = radius * Math::Sign(turn);
  const Vector2 center = start - RightOf(in) * signedRadius;
  // 90 degrees at 15 per step give 6 steps and so 7 points, as both ends are included.
  const int steps = std::max(1, Math::RoundToInt(std::abs(degrees) / degreesPerStep));
  for (int step = 0; step <= steps; ++step) {
    const Vector2 normal = Turned(RightOf(in), turn * static_cast<float>(step) / static_cast<float>(steps));
    outline.push_back({center + normal * signedRadius, normal, turn > 0 ? radius : Math::kInfinity});
  }
}

bool IsEar(std::span<const Vector2> polygon, const std::vector<uint32_t>& left, Vector2 a, Vector2 b, Vector2 c) {
  // A corner that is straight or bends inwards is no ear.
  if (Vector2::Cross(b - a, c - b) <= 0) return false;
  return std::none_of(left.begin(), left.end(), [&](uint32_t index) {
    const Vector2 point = polygon[index];
    const bool inside = Vector2::Cross(b - a, point - a) >= 0 && Vector2::Cross(c - b, point - b) >= 0 &&
                        Vector2::Cross(a - c, point - c) >= 0;
    // Compares positions, not indices, so that a point that coincides with a corner does not block
    // the ear.
    return inside && point != a && point != b && point != c;
  });
}

}  // namespace

Outline RoundCorners(std::span<const Vector2> given, bool closed, float radius, float degreesPerStep) {
  std::vector<Vector2> points(given.begin(), given.end());
  // Two equal neighbours would make an edge of no length, which has no direction.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (closed && points.size() > 1 && points.front() == points.back()) points.pop_back();

  Outline outline;
  const size_t count = points.size();
  for (size_t i = 0; i < count && count > 1; ++i) {
    const Vector2 in = points[i] - points[(i + count - 1) % count];
    const Vector2 out = points[(i + 1) % count] - points[i];
    if (!closed && (i == 0 || i == count - 1)) {
      outline.push_back({points[i], RightOf(i == 0 ? out : in)});
      continue;
    }
    // An edge is shared with the next corner, unless it ends the curve.
    const float shareIn = !closed && i == 1 ? 1 : 0.5f;
    const float shareOut = !closed && i == count - 2 ? 1 : 0.5f;
    AddCorner(outline, points[i], in, out, std::min(in.Magnitude() * shareIn, out.Magnitude() * shareOut), radius,
              degreesPerStep);
  }
  // Points in one place with different normals are both kept, as a sharp corner needs them.
  const auto same = [](const OutlinePoint& a, const OutlinePoint& b) {
    return a.position == b.position && Vector2::Dot(a.normal, b.normal) > 0.999f;
  };
  outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
  return outline;
}

// Starts at the top and runs counter-clockwise without repeating the first point: 4 steps give
// top, left, bottom, right.
Outline Circle(float radius, int steps) {
  Outline outline;
  for (int step = 0; step < steps; ++step) {
    const Vector2 normal = Turned(Vector2::Up(), 2 * Math::kPi * static_cast<float>(step) / static_cast<float>(steps));
    outline.push_back({normal * radius, normal, radius});
  }
  return outline;
}

// Positive for a counter-clockwise polygon; the unit square sums to 2 and gives 1.
float SignedArea(std::span<const Vector2> polygon) {
  float twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) twice += Vector2::Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
  return twice / 2;
}

// Cuts off one ear at a time, so n points give n - 2 triangles, as indices into `polygon`; fewer
// than three give none.
std::vector<uint32_t> Triangulate(std::span<const Vector2> polygon) {
  std::vector<uint32_t> left(polygon.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<uint32_t> triangles;
  for (size_t at = 0, misses = 0; left.size() >= 3; at = (at + 1) % left.size()) {
    const uint32_t a = left[(at + left.size() - 1) % left.size()], b = left[at], c = left[(at + 1) % left.size()];
    // A polygon that touches itself can run out of ears; it is cut down all the same.
    if (!IsEar(polygon, left, polygon[a], polygon[b], polygon[c]) && ++misses <= left.size()) continue;
    triangles.insert(triangles.end(), {a, b, c});
    left.erase(left.begin() + static_cast<ptrdiff_t>(at));
    // Counts failures since the last cut, so each smaller polygon gets a full round of its own
    // before a cut is forced.
    misses = 0;
  }
  return triangles;
}

}  // namespace pelluna::modelling
