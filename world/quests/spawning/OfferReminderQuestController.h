#pragma once

#include "world/quests/spawning/LocationDependentQuestController.h"

namespace pelluna {

/// The base of the reminders that pop in on the main canvas now and then, in the quest's places. A pop-in, or the
/// panel that it opened, stays the only one until it closes.
class OfferReminderQuestController : public LocationDependentQuestController {
 public:
  /// The resource of the pop-in.
  virtual String AssetToSpawn() const = 0;
  /// Whether a pop-in may show in the first cycle after login.
  virtual bool AllowedOnLogin() const { return true; }
  bool SpawnOnStart() const override { return true; }
  bool CanSpawn() const override;
  bool IsUiActive() const { return uiActive; }
  const Weak<SceneObject>& SpawnedItem() const { return spawnedItem; }

  void SpawnItems() override;
  void UnSpawnItems() override;
  Routine StartClickEventTimer() override;
  void OnZoneChange(const Weak<QuestController>& source, bool done) override;

 protected:
  Promise<> LoadSettings() override;

  bool firstTime = true;
  Weak<SceneObject> spawnedItem;
  bool uiActive = false;
  /// Engine seconds at the start of the last cycle.
  float lastSpawn = 0;
};

}  // namespace pelluna
