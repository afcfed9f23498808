#include "world/quests/inworld/BlitzEventsController.h"

#include "core/diagnostics/Failure.h"

namespace pelluna {

PELLUNA_COMPONENT(BlitzEventsController);

void BlitzEventsController::LoadEvents(const List<Weak<BlitzEventQuestController>>&) { NotBuiltYet("blitz events"); }

}  // namespace pelluna
