#include "world/quests/framework/QuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(QuestController);

}  // namespace pelluna
