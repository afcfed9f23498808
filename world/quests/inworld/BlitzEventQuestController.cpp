#include "world/quests/inworld/BlitzEventQuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(BlitzEventQuestController);

}  // namespace pelluna
