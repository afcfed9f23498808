#pragma once

#include "world/quests/spawning/LocationDependentQuestController.h"

namespace pelluna {

/// The base of the reminders that pop in on the main canvas now and then, in the quest's places.
class OfferReminderQuestController : public LocationDependentQuestController {
 public:
  /// The resource of the pop-in.
  virtual String AssetToSpawn() const = 0;
  /// Whether a pop-in may show in the first cycle after login.
  virtual bool AllowedOnLogin() const { return true; }

  void SpawnItems() override;
};

}  // namespace pelluna
