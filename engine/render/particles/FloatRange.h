#pragma once

#include "core/math/Random.h"
#include "engine/scene/Type.h"

namespace pelluna {

/// A number that is drawn anew for each particle. In content: `2`, or `1..3`.
struct FloatRange {
  constexpr FloatRange(float value = 0) : min(value), max(value) {}
  constexpr FloatRange(float min, float max) : min(min), max(max) {}

  float Draw(Random& random) const { return random.Range(min, max); }

  float min;
  float max;
};

template <>
struct ValueTraits<FloatRange> {
  static void Describe(ValueType& type);
};

}  // namespace pelluna
