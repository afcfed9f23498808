#pragma once

#include "minigames/frame/GameQuestController.h"

namespace pelluna {

/// What a mini-game is started with.
class GameStartUpData : public Counted {
 public:
  Weak<GameQuestController> questController;
};

}  // namespace pelluna
