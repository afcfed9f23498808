#pragma once

#include "world/quests/spawning/TimeSpawnableItemsQuestController.h"

namespace pelluna {

/// The base of the quests that show only in some places: each change of zone decides anew.
class LocationDependentQuestController : public TimeSpawnableItemsQuestController {
 public:
  /// Where the player's own home counts, as the quests name it.
  static constexpr PlxOID kHomeLocationId{4, 81, 0, 9220251};

  /// Whether the player is in one of the quest's places.
  bool ProperLocation() const;
  bool IsLocationInTheContextPath() const;
  /// How often a change of zone found the player in one of them.
  int LandedToLocation() const { return landedToLocation; }

  /// `done` tells whether the change succeeded.
  virtual void OnZoneChange(const Weak<QuestController>& source, bool done);

 protected:
  int landedToLocation = 0;
};

}  // namespace pelluna
