#include "world/quests/spawning/TimeSpawnableItemsQuestController.h"

#include "core/diagnostics/Failure.h"

namespace pelluna {

PELLUNA_COMPONENT(TimeSpawnableItemsQuestController);

void TimeSpawnableItemsQuestController::CheckSpawningFlag() { NotBuiltYet("quests that spawn things"); }

Promise<> TimeSpawnableItemsQuestController::RefreshSpawningFlag() {
  NotBuiltYet("quests that spawn things");
  co_return;
}

}  // namespace pelluna
