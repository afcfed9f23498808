#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/math/Color.h"

namespace pelluna {

struct ContentValue;

/// The game's named colours, from content/palette.yaml. "white", "black" and "clear" always exist.
class Palette {
 public:
  /// The colour of that name, or the one that 6 or 8 hex digits spell (3 too, after a "#").
  static std::optional<Color> Find(std::string_view nameOrHex);
  /// Replaces the colours. An entry may use those before it.
  static void Set(const ContentValue& colors);
  /// The same for the same colours under the same names, whenever they were set.
  static uint64_t Fingerprint();
};

}  // namespace pelluna
