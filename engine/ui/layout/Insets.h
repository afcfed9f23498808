#pragma once

#include <vector>

#include "core/math/Rect.h"

namespace pelluna {

/// Distances from the four edges of a rectangle.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Insets All(float distance) { return {distance, distance, distance, distance}; }
  /// As content writes them: all, [sides, top and bottom], or [left, top, right, bottom]. Throws ArgumentError.
  static Insets FromList(const std::vector<float>& list);
  std::vector<float> ToList() const { return {left, top, right, bottom}; }

  /// Left plus right, and top plus bottom.
  constexpr Vector2 Total() const { return {left + right, top + bottom}; }
  constexpr Rect Shrink(const Rect& rect) const { return {rect.Min() + Vector2(left, bottom), rect.Size() - Total()}; }
  constexpr Rect Grow(const Rect& rect) const { return {rect.Min() - Vector2(left, bottom), rect.Size() + Total()}; }
};

}  // namespace pelluna
