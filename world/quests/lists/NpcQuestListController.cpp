#include "world/quests/lists/NpcQuestListController.h"

namespace pelluna {

PELLUNA_COMPONENT(NpcQuestListController);

}  // namespace pelluna
