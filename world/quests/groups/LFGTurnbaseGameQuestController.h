#pragma once

#include "minigames/frame/GameQuestController.h"

namespace pelluna {

/// A mini-game that two players play in turns.
class LFGTurnbaseGameQuestController : public GameQuestController {
 public:
  /// Fetches the opponent's details.
  Promise<> PopulateOtherPlayer();
};

}  // namespace pelluna
