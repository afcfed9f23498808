#pragma once

#include "world/quests/spawning/LocationDependentQuestController.h"

namespace pelluna {

/// A quest that puts things into the world to be clicked or collected.
class InworldQuestController : public LocationDependentQuestController {};

}  // namespace pelluna
