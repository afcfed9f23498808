/*
 * Gives the whole-number counterpart of Vector2, with exact arithmetic and comparison. ToFloat
 * leads over to Vector2, which also works out the distances, and three rounding functions lead
 * back.
 */
#pragma once

#include <compare>

#include "core/math/Vector2.h"

namespace pelluna {

/// A grid cell or a size in whole units. Ordered, so it can key a map.
struct Vector2Int {
  // The defaulted comparison follows the order of declaration, x before y, so (1, 9) sorts before
  // (2, 0). Swapping the fields would re-sort every map keyed by this type.
  int x = 0;
  int y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x, int y) : x(x), y(y) {}

  static constexpr Vector2Int Zero() { return {0, 0}; }
  static constexpr Vector2Int One() { return {1, 1}; }
  static constexpr Vector2Int Right() { return {1, 0}; }
  static constexpr Vector2Int Left() { return {-1, 0}; }
  static constexpr Vector2Int Up() { return {0, 1}; }
  static constexpr Vector2Int Down() { return {0, -1}; }

  constexpr Vector2Int operator-() const { return {-x, -y}; }
  constexpr Vector2Int operator+(Vector2Int other) const { return {x + other.x, y + other.y}; }
  constexpr Vector2Int operator-(Vector2Int other) const { return {x - other.x, y - other.y}; }
  constexpr Vector2Int operator*(int factor) const { return {x * factor, y * factor}; }
  // Integer division drops the fraction towards zero: (-3, 3) / 2 is (-1, 1). To find the cell
  // that holds a point, that differs from rounding down for negative coordinates. The divisor must
  // not be zero.
  constexpr Vector2Int operator/(int divisor) const { return {x / divisor, y / divisor}; }
  friend constexpr Vector2Int operator*(int factor, Vector2Int vector) { return vector * factor; }
  constexpr Vector2Int& operator+=(Vector2Int other) { return *this = *this + other; }
  constexpr Vector2Int& operator-=(Vector2Int other) { return *this = *this - other; }
  constexpr Vector2Int& operator*=(int factor) { return *this = *this * factor; }
  constexpr Vector2Int& operator/=(int divisor) { return *this = *this / divisor; }
  constexpr auto operator<=>(const Vector2Int&) const = default;

  // A float holds every whole number only up to 2^24, so 16777217 becomes 16777216; Distance
  // inherits this.
  constexpr Vector2 ToFloat() const { return {static_cast<float>(x), static_cast<float>(y)}; }
  static float Distance(Vector2Int a, Vector2Int b) { return Vector2::Distance(a.ToFloat(), b.ToFloat()); }
  static Vector2Int RoundToInt(Vector2 vector) { return {Math::RoundToInt(vector.x), Math::RoundToInt(vector.y)}; }
  static Vector2Int FloorToInt(Vector2 vector) { return {Math::FloorToInt(vector.x), Math::FloorToInt(vector.y)}; }
  static Vector2Int CeilToInt(Vector2 vector) { return {Math::CeilToInt(vector.x), Math::CeilToInt(vector.y)}; }
};

}  // namespace pelluna
