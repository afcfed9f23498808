#pragma once

#include "sandbox/server/Handler.h"

namespace pelluna::sandbox {

/// Keeps a player's best result at a template, such as a game's quest, for its leaderboard. A lower one changes
/// nothing.
void RecordBest(Sandbox& sandbox, PlxOID templateId, PlxOID player, int result);

}  // namespace pelluna::sandbox
