#include "world/quests/timed/TimedEventListController.h"

#include "core/diagnostics/Failure.h"

namespace pelluna {

PELLUNA_COMPONENT(TimedEventListController);

void TimedEventListController::Start() {
  NotBuiltYet("quest lists");
  FinalizeInitialization(false);
}

}  // namespace pelluna
