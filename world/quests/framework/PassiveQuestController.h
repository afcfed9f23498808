#pragma once

#include "world/quests/framework/QuestController.h"

namespace pelluna {

/// A quest that is held rather than played.
class PassiveQuestController : public QuestController {};

}  // namespace pelluna
