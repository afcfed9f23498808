#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/math/Vector2.h"

namespace pelluna::modelling {

/// A point of a curve in the plane.
struct OutlinePoint {
  Vector2 position;
  /// To the right of the way in which the curve runs: outwards, when that is counter-clockwise.
  Vector2 normal;
  /// How far the curve can be moved inwards here before it folds over.
  float room = Math::kInfinity;
};

using Outline = std::vector<OutlinePoint>;

/// Joins the points with straight lines and replaces each corner with an arc of the radius, or of the largest that
/// fits.
Outline RoundCorners(std::span<const Vector2> points, bool closed, float radius, float degreesPerStep);
/// A counter-clockwise circle around the origin.
Outline Circle(float radius, int steps);

/// Positive when the polygon runs counter-clockwise.
float SignedArea(std::span<const Vector2> polygon);
/// Counter-clockwise triangles that fill a counter-clockwise polygon, which may be concave.
std::vector<uint32_t> Triangulate(std::span<const Vector2> polygon);

}  // namespace pelluna::modelling
