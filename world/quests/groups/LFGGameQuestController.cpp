/*
 * Registers the several-player mini-game as a component and as the controller for quests of kind
 * "LFG".
 */
#include "world/quests/groups/LFGGameQuestController.h"

#include "world/quests/framework/QuestKind.h"

namespace pelluna {

PELLUNA_COMPONENT(LFGGameQuestController);
const QuestKind<LFGGameQuestController> kLookingForGroupKind({"LFG"});

}  // namespace pelluna
