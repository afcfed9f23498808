#include "world/quests/lists/LocationQuestListController.h"

#include "core/diagnostics/Failure.h"

namespace pelluna {

PELLUNA_COMPONENT(LocationQuestListController);

void LocationQuestListController::Start() { NotBuiltYet("the events of a zone"); }

}  // namespace pelluna
