#pragma once

#include <optional>

#include "minigames/solitaire/model/DealFiles.h"
#include "minigames/solitaire/model/Peaks.h"

namespace pelluna::Solitaire {

/// Plays shuffled deals by itself, a fitting card chosen at random or else a draw, and keeps the deals that it won:
/// the way the shipped winning deals were made.
class AutoPlayGame {
 public:
  explicit AutoPlayGame(int64_t seed) : deal(seed) {}
  /// A fitting position card chosen at random, or -1.
  int GetHint(const Peaks& peaks);
  /// One shuffled deal played to its end: the deal when it was won.
  std::optional<DataWinningMode> PlayOne(int mode);

  CardDeal deal;
};

}  // namespace pelluna::Solitaire
