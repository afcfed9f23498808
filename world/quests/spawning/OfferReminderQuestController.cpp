#include "world/quests/spawning/OfferReminderQuestController.h"

#include "core/diagnostics/Failure.h"

namespace pelluna {

void OfferReminderQuestController::SpawnItems() {
  LocationDependentQuestController::SpawnItems();
  NotBuiltYet("reminders that pop in");
}

}  // namespace pelluna
