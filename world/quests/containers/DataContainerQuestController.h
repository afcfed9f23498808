#pragma once

#include "world/quests/framework/PassiveQuestController.h"

namespace pelluna {

/// The kind of the servers' "DataContainer" quests.
class DataContainerQuestController : public PassiveQuestController {};

}  // namespace pelluna
