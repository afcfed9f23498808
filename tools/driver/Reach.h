#pragma once

#include <optional>
#include <string>

#include "tools/driver/Target.h"

namespace pelluna {

/// Where a press would get through to a target, according to the game's own hit test.
struct Reach {
  std::optional<Vector2> point;
  /// Without a point, why not: "is covered by Dialog/Shade".
  std::string obstacle;
  /// Whether a pointer handler would take the press, and not only code that polls the input.
  bool handled = false;

  static Reach For(const Target::Sighting& sighting);
  /// For the first match that can be reached, preferring a button to a heading of the same text.
  static Reach Best(const Target& target);
};

}  // namespace pelluna
