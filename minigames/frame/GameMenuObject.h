#pragma once

#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The quests of a game's menu.
struct GameMenuObject {
  PlxOID singlePlayer;
  PlxOID singlePlayerLevels;
  /// Two players who are matched, and two of whom one invites the other.
  PlxOID multiLFG;
  PlxOID multiInvite;
};

}  // namespace pelluna
