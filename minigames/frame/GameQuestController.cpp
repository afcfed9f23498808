/*
 * Registers the component, whose behaviour all comes from QuestController.
 */
#include "minigames/frame/GameQuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(GameQuestController);

}  // namespace pelluna
