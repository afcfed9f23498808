/*
 * Registers the season list as a component; its overrides stand in the header.
 */
#include "world/quests/lists/SeasonQuestListController.h"

namespace pelluna {

PELLUNA_COMPONENT(SeasonQuestListController);

}  // namespace pelluna
