#pragma once

#include "world/quests/games/GameStartUpData.h"

namespace pelluna {

/// What the end of a game hands to its end screen.
struct GameEndStateObject : Counted {
  int GetCash(PlxOID player) const {
    return initialData->questController->CalculateCashForPoints(gameData->GetScore(player));
  }

  Ref<IScoreData> gameData;
  Ref<GameStartUpData> initialData;
  AwardList awards;
};

}  // namespace pelluna
