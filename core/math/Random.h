#pragma once

#include <cstdint>
#include <utility>

#include "core/math/Vector2.h"
#include "core/math/Vector3.h"

namespace pelluna {

/// A PCG32 generator with range draws of its own, so that a seed gives the same game on every machine. It is not for
/// secrets: see core/crypto/SecureRandom.h.
class Random {
 public:
  /// Seeded from the shared generator, so that seeding that one makes a whole run repeatable.
  Random();
  explicit Random(int64_t seed) { Seed(seed); }

  /// The generator of this thread. It starts from an unpredictable seed.
  static Random& Shared();

  void Seed(int64_t seed);
  uint64_t Save() const { return state; }
  void Restore(uint64_t saved) { state = saved; }

  uint32_t NextBits();
  /// From 0 to below INT32_MAX.
  int Next() { return Range(0, INT32_MAX); }
  /// From 0 to below `count`.
  int Next(int count) { return Range(0, count); }
  /// From 0 to below 1.
  double NextDouble();
  /// From 0 to 1, both included.
  float Value();

  /// `from` is included and `to` is not, whichever is greater. Equal ends give `from`. Always one draw.
  int Range(int from, int to);
  /// Both ends are included. Always one draw.
  float Range(float from, float to);

  Vector2 InsideUnitCircle();
  Vector3 InsideUnitSphere();
  Vector3 OnUnitSphere();

  /// A copy of one item of a list that is not empty.
  template <class Items>
  auto Pick(const Items& items) {
    return items[Next(static_cast<int>(items.size()))];
  }

  template <class Items>
  void Shuffle(Items& items) {
    for (int last = static_cast<int>(items.size()) - 1; last > 0; --last) std::swap(items[last], items[Next(last + 1)]);
  }

 private:
  uint64_t state = 0;
};

}  // namespace pelluna
