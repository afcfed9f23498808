#pragma once

#include "world/quests/spawning/TimeSpawnableItemsQuestController.h"

namespace pelluna {

/// Lets something float across the screen now and then; a tap on it earns the quest's reward.
class ClickEventQuestController : public TimeSpawnableItemsQuestController {
 public:
  static constexpr const char* kFloatingItem = "UI/Controls/ClickEvent";

  void SpawnItems() override;
  void UnSpawnItems() override;
  void OnItemsAwardedHandler(AwardList awards) override;

  const Weak<SceneObject>& SpawnedItem() const { return spawnedItem; }
  /// The line under the awards, for the units that the day still allows before this one.
  static String RemainingText(int reminder);

 protected:
  Promise<> LoadSettings() override;

 private:
  Weak<SceneObject> spawnedItem;
};

}  // namespace pelluna
