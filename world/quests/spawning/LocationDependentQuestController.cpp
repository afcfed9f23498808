#include "world/quests/spawning/LocationDependentQuestController.h"

#include "core/diagnostics/Failure.h"

namespace pelluna {

PELLUNA_COMPONENT(LocationDependentQuestController);

void LocationDependentQuestController::OnZoneChange(const Weak<QuestController>&, bool) {
  NotBuiltYet("quests that depend on the place");
}

}  // namespace pelluna
