#pragma once

#include "core/diagnostics/Failure.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The best players of a game.
class LeaderboardController {
 public:
  static constexpr int kGroupGameVotes = 7;
  static constexpr int kArcadeVotes = 11;

  static void Open(PlxOID questId, int voteType) { NotBuiltYet("leaderboards"); }
};

}  // namespace pelluna
