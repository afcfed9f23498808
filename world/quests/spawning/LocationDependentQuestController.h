#pragma once

#include "world/quests/spawning/TimeSpawnableItemsQuestController.h"

namespace pelluna {

/// The base of the quests that show only in some places.
class LocationDependentQuestController : public TimeSpawnableItemsQuestController {
 public:
  void OnZoneChange(const Weak<QuestController>& source, bool success);
};

}  // namespace pelluna
