/*
 * Describes a rectangle by corner and size, working out the upper edges when asked. Intersection
 * and Union compare corners and rebuild the result through FromMinMax. Sizes are not checked: a
 * negative one is possible, and IsEmpty counts it as empty.
 */
#pragma once

#include "core/math/Vector2.h"

namespace pelluna {

/// An axis-aligned rectangle given by its lowest corner and its size.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
  constexpr Rect(Vector2 position, Vector2 size) : Rect(position.x, position.y, size.x, size.y) {}
  static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min, max - min}; }

  constexpr float XMax() const { return x + width; }
  constexpr float YMax() const { return y + height; }
  constexpr Vector2 Min() const { return {x, y}; }
  constexpr Vector2 Max() const { return {XMax(), YMax()}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr Vector2 Center() const { return PointAt({0.5f, 0.5f}); }
  constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }

  /// The lower edges are inside, the upper ones outside.
  constexpr bool Contains(Vector2 point) const {
    // Of two rectangles that share an edge, just one contains a point on it.
    return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
  }
  constexpr bool Overlaps(const Rect& other) const {
    // Strict comparisons, so rectangles that only touch do not overlap.
    return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
  }
  /// Empty when the two do not overlap.
  constexpr Rect Intersection(const Rect& other) const {
    const Vector2 min = Vector2::Max(Min(), other.Min());
    // The outer Max stops the size from going negative: for 0..2 and 5..6 the upper edge would be
    // 2, is raised to 5, and the width is 0.
    return FromMinMax(min, Vector2::Max(min, Vector2::Min(Max(), other.Max())));
  }
  constexpr Rect Union(const Rect& other) const {
    // An empty rectangle still counts with its corners, so a union with a default one stretches to
    // (0, 0).
    return FromMinMax(Vector2::Min(Min(), other.Min()), Vector2::Max(Max(), other.Max()));
  }

  /// (0, 0) is the lowest corner and (1, 1) the highest.
  constexpr Vector2 PointAt(Vector2 normalized) const { return Min() + Vector2::Scale(Size(), normalized); }
  constexpr Vector2 Normalize(Vector2 point) const {
    // InverseLerp clamps, so points outside land on the border and PointAt cannot bring them back.
    // An axis of zero size gives 0.
    return {Math::InverseLerp(x, XMax(), point.x), Math::InverseLerp(y, YMax(), point.y)};
  }

  // Compares the floats exactly, without a tolerance.
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace pelluna
