#pragma once

#include "core/math/Vector2.h"
#include "core/text/Enum.h"

namespace pelluna {

PELLUNA_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// The alignment as a point of a rectangle: (0, 0) is lower left, (1, 1) upper right.
constexpr Vector2 PointOf(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  return {static_cast<float>(index % 3) / 2, static_cast<float>(2 - index / 3) / 2};
}

}  // namespace pelluna
