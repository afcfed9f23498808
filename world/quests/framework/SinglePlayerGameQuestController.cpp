/*
 * Registers the single-player game controller for the quest type "SingleScore", adding no
 * behaviour here.
 */
#include "world/quests/framework/SinglePlayerGameQuestController.h"

#include "world/quests/framework/QuestKind.h"

namespace pelluna {

PELLUNA_COMPONENT(SinglePlayerGameQuestController);

const QuestKind<SinglePlayerGameQuestController> kSinglePlayerKind({"SingleScore"});

}  // namespace pelluna
