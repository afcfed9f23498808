#include "world/quests/inworld/InworldVideoQuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(InworldVideoQuestController);

}  // namespace pelluna
