#pragma once

#include <cstdint>

#include "core/math/Random.h"

namespace pelluna::PinselAdventure {

/// The game's own seeded generator and the draws that its rules make of it.
class Chance {
 public:
  explicit Chance(int64_t seed = 1) : random(seed) {}
  void Seed(int64_t seed) { random.Seed(seed); }

  /// Uniform in -1 to 1, both included, in steps of a thousandth.
  float Signed() { return static_cast<float>(random.Range(-1000, 1001)) / 1000; }
  /// Uniform in 0 to 1, both included.
  float Unit() { return random.Range(0.0f, 1.0f); }
  /// From `from` up to `to`, never `to`.
  int Below(int from, int to) { return random.Range(from, to); }

  Random random;
};

}  // namespace pelluna::PinselAdventure
