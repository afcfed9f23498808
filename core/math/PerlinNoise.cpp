#include <array>
#include <cstdint>

#include "core/math/Math.h"

namespace pelluna::Math {
namespace {

/// A fixed shuffle of 0..255, written twice so that lookups need no wrapping.
const std::array<uint8_t, 512> kPermutation = [] {
  std::array<uint8_t, 512> table{};
  for (int i = 0; i < 256; ++i) table[i] = static_cast<uint8_t>(i);
  uint32_t state = 0x9e3779b9u;
  for (int i = 255; i > 0; --i) {
    state = state * 1664525u + 1013904223u;
    const int j = static_cast<int>((state >> 8) % static_cast<uint32_t>(i + 1));
    std::swap(table[i], table[j]);
  }
  for (int i = 0; i < 256; ++i) table[256 + i] = table[i];
  return table;
}();

float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

/// The dot product of the offset with one of eight directions.
float Gradient(uint8_t hash, float x, float y) {
  switch (hash & 7) {
    case 0: return x + y;
    case 1: return x - y;
    case 2: return -x + y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
  }
}

}  // namespace

float PerlinNoise(float x, float y) {
  const float floorX = std::floor(x), floorY = std::floor(y);
  // Saturating conversions keep huge and non-finite inputs in range.
  const int cellX = TruncateToInt(floorX) & 255, cellY = TruncateToInt(floorY) & 255;
  const float dx = std::isfinite(x) ? x - floorX : 0, dy = std::isfinite(y) ? y - floorY : 0;
  const float u = Fade(dx), v = Fade(dy);
  const auto corner = [&](int i, int j) { return kPermutation[kPermutation[cellX + i] + cellY + j]; };
  const float below = LerpUnclamped(Gradient(corner(0, 0), dx, dy), Gradient(corner(1, 0), dx - 1, dy), u);
  const float above = LerpUnclamped(Gradient(corner(0, 1), dx, dy - 1), Gradient(corner(1, 1), dx - 1, dy - 1), u);
  // The sum of two unit offsets reaches at most 1 in either direction.
  return Clamp01(0.5f + 0.5f * LerpUnclamped(below, above, v));
}

}  // namespace pelluna::Math
