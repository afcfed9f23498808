#pragma once

#include "world/quests/framework/QuestController.h"

namespace pelluna {

/// The quest of a mini-game.
class GameQuestController : public QuestController {};

}  // namespace pelluna
