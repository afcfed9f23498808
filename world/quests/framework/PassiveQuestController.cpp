/*
 * Serves five quest types with the base controller's behaviour unchanged, registering them so that
 * Instantiate finds this class.
 */
#include "world/quests/framework/PassiveQuestController.h"

#include "world/quests/framework/QuestKind.h"

namespace pelluna {

PELLUNA_COMPONENT(PassiveQuestController);

const QuestKind<PassiveQuestController> kPassiveKinds({"Passive", "Award", "AutoConsumeAward", "InteractiveAward",
                                                       "Recipe"});

}  // namespace pelluna
