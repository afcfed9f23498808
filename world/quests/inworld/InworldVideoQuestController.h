#pragma once

#include "world/quests/inworld/InworldQuestController.h"

namespace pelluna {

/// An in-world quest that shows a video.
class InworldVideoQuestController : public InworldQuestController {};

}  // namespace pelluna
