#pragma once

#include <algorithm>

#include "core/math/Random.h"

namespace pelluna::SweetDash {

/// The integer part of `count` times a draw from 0 to below 1, for the numbered pictures and sounds: a float draw
/// may give 1 itself, which would name one past the last.
inline int Below(Random& random, int count) {
  return std::min(count - 1, static_cast<int>(static_cast<float>(count) * random.Value()));
}

}  // namespace pelluna::SweetDash
