#include "world/quests/groups/LFGTurnbaseGameQuestController.h"

#include "core/diagnostics/Failure.h"

namespace pelluna {

PELLUNA_COMPONENT(LFGTurnbaseGameQuestController);

Promise<> LFGTurnbaseGameQuestController::PopulateOtherPlayer() {
  NotBuiltYet("two-player games");
  return Promise<>::Rejected();
}

}  // namespace pelluna
