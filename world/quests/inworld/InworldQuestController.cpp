#include "world/quests/inworld/InworldQuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(InworldQuestController);

}  // namespace pelluna
