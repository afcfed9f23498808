#pragma once

#include <optional>
#include <span>

#include "core/math/Rect.h"

namespace pelluna {

/// Finds room for a piece that floats over the view, such as a line of speech over a character, where it keeps off
/// what the interface already shows there.
class ClearPlace {
 public:
  /// The place of `wanted`'s size nearest to it that lies within `bounds` and overlaps none of `taken` (touching is
  /// allowed); nothing when there is none.
  static std::optional<Rect> Nearest(const Rect& wanted, std::span<const Rect> taken, const Rect& bounds);
};

}  // namespace pelluna
