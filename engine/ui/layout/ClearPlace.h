#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/math/Rect.h"

namespace pelluna {

/// Finds room for a piece that floats over the view, such as a line of speech over a character, where it keeps off
/// what the interface already shows there.
class ClearPlace {
 public:
  /// The place of `wanted`'s size nearest to it that lies within `bounds` and overlaps none of `taken` (touching is
  /// allowed); nothing when there is none.
  static std::optional<Rect> Nearest(const Rect& wanted, std::span<const Rect> taken, const Rect& bounds);

  /// What the pieces that float over the world took of the screen when they were last placed, in screen pixels from
  /// the lower left corner: a name or a sign placed first keeps its place, and one placed after it, or a line of
  /// speech, keeps off it. Whoever places them begins each frame's round with `Begin`.
  static void Begin();
  static void Take(const Rect& area);
  static std::span<const Rect> Taken();
};

}  // namespace pelluna
