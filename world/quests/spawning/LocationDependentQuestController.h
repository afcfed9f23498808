#pragma once

#include "world/quests/spawning/TimeSpawnableItemsQuestController.h"

namespace pelluna {

/// The base of the quests that show only in some places.
class LocationDependentQuestController : public TimeSpawnableItemsQuestController {
 public:
  /// The home, as a place of a quest's context path.
  static constexpr PlxOID kHomeLocationId{4, 81, 0, 9220251};

  void OnZoneChange(const Weak<QuestController>& source, bool success);
  /// The player is in one of the places of the quest's context path.
  bool ProperLocation() const;
  bool IsLocationInTheContextPath() const;

 protected:
  int landedToLocation = 0;
};

}  // namespace pelluna
