#pragma once

#include "world/quests/inworld/InworldQuestController.h"

namespace pelluna {

/// An in-world quest that runs against the clock.
class BlitzEventQuestController : public InworldQuestController {};

}  // namespace pelluna
