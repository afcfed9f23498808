/*
 * Registers a component without behaviour of its own for quests of kind "DataContainer".
 */
#include "world/quests/containers/DataContainerQuestController.h"

#include "world/quests/framework/QuestKind.h"

namespace pelluna {

PELLUNA_COMPONENT(DataContainerQuestController);
const QuestKind<DataContainerQuestController> kDataContainerKind({"DataContainer"});

}  // namespace pelluna
