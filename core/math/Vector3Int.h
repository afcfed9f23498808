/*
 * Gives the whole-number counterpart of Vector3, for positions that must compare exactly.
 * Arithmetic stays in int, while distances go through ToFloat and Vector3. Coming back from
 * floats, the caller picks the rounding by choosing one of three functions.
 */
#pragma once

#include <compare>

#include "core/math/Vector3.h"

namespace pelluna {

/// A grid cell or a size in whole units. Ordered, so it can key a map.
struct Vector3Int {
  // Comparison goes by x, then y, then z, as declared here, so (0, 5, 9) sorts before (1, 0, 0).
  // The order suits lookups and says nothing about nearness.
  int x = 0;
  int y = 0;
  int z = 0;

  constexpr Vector3Int() = default;
  constexpr Vector3Int(int x, int y, int z) : x(x), y(y), z(z) {}

  static constexpr Vector3Int Zero() { return {0, 0, 0}; }
  static constexpr Vector3Int One() { return {1, 1, 1}; }
  static constexpr Vector3Int Right() { return {1, 0, 0}; }
  static constexpr Vector3Int Left() { return {-1, 0, 0}; }
  static constexpr Vector3Int Up() { return {0, 1, 0}; }
  static constexpr Vector3Int Down() { return {0, -1, 0}; }
  static constexpr Vector3Int Forward() { return {0, 0, 1}; }
  static constexpr Vector3Int Back() { return {0, 0, -1}; }

  constexpr Vector3Int operator-() const { return {-x, -y, -z}; }
  // Sums and products must stay within the range of int, since signed overflow is undefined.
  constexpr Vector3Int operator+(Vector3Int other) const { return {x + other.x, y + other.y, z + other.z}; }
  constexpr Vector3Int operator-(Vector3Int other) const { return {x - other.x, y - other.y, z - other.z}; }
  constexpr Vector3Int operator*(int factor) const { return {x * factor, y * factor, z * factor}; }
  // Each component is cut towards zero, so both -1 / 2 and 1 / 2 give 0. A zero divisor is
  // undefined behaviour, not infinity as with floats.
  constexpr Vector3Int operator/(int divisor) const { return {x / divisor, y / divisor, z / divisor}; }
  friend constexpr Vector3Int operator*(int factor, Vector3Int vector) { return vector * factor; }
  constexpr Vector3Int& operator+=(Vector3Int other) { return *this = *this + other; }
  constexpr Vector3Int& operator-=(Vector3Int other) { return *this = *this - other; }
  constexpr Vector3Int& operator*=(int factor) { return *this = *this * factor; }
  constexpr Vector3Int& operator/=(int divisor) { return *this = *this / divisor; }
  // Defaulting this operator also supplies an exact ==, without the tolerance that Vector3
  // applies.
  constexpr auto operator<=>(const Vector3Int&) const = default;

  constexpr Vector3 ToFloat() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }
  // Converts before subtracting, so far-apart cells cannot overflow an int, at the price of float
  // precision for large coordinates.
  static float Distance(Vector3Int a, Vector3Int b) { return Vector3::Distance(a.ToFloat(), b.ToFloat()); }
  static Vector3Int RoundToInt(Vector3 vector) {
    return {Math::RoundToInt(vector.x), Math::RoundToInt(vector.y), Math::RoundToInt(vector.z)};
  }
  // For negative coordinates this differs from a cast to int, which would cut -0.5 to 0 rather
  // than take it down to -1.
  static Vector3Int FloorToInt(Vector3 vector) {
    return {Math::FloorToInt(vector.x), Math::FloorToInt(vector.y), Math::FloorToInt(vector.z)};
  }
  static Vector3Int CeilToInt(Vector3 vector) {
    return {Math::CeilToInt(vector.x), Math::CeilToInt(vector.y), Math::CeilToInt(vector.z)};
  }
};

}  // namespace pelluna
