/*
 * Passes the recorded position, rotation and seat to the exit; without a quest controller the
 * location flag is false.
 */
#include "world/quests/games/GameStartUpData.h"

#include "protocol/model/WirePairs.h"
#include "world/homes/placement/ExitLocationController.h"

namespace pelluna {

void GameStartUpData::ReturnThrough(ExitLocationController& exit) const {
  exit.ReturnToPosition(returnPosition, returnRotation, mountingPoint,
                        questController && questController->IsLocation());
}

}  // namespace pelluna
