#pragma once

#include "world/quests/games/GameQuestController.h"

namespace pelluna {

/// A mini-game that is played alone.
class SinglePlayerGameQuestController : public GameQuestController {};

}  // namespace pelluna
