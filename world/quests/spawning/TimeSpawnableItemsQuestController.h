#pragma once

#include "world/quests/framework/QuestController.h"

namespace pelluna {

/// The base of the quests whose things come and go on a schedule.
class TimeSpawnableItemsQuestController : public QuestController {
 public:
  /// Starts the cycle, unless it is running.
  void CheckSpawningFlag();
  /// Stops the cycle and takes its things away.
  void StopWaitCoroutine() { UnSpawnItems(); }

  /// The rule expressions that decide whether the quest may show its things; the first names the counted objective.
  virtual List<String> SpawnRules() const { return spawnRules; }
  virtual void SetSpawnRules(List<String> rules) { spawnRules = std::move(rules); }
  /// How many units the spawn objective lacked at the last refresh.
  int Reminder() const { return spawnLack; }
  void SetReminder(int value) { spawnLack = value; }
  /// Asks the server whether the spawn rule still allows spawning.
  Promise<> RefreshSpawningFlag();
  /// Shows what the quest's things brought.
  virtual void OnItemsAwardedHandler(AwardList awards) {}

 protected:
  bool allowedToSpawn = false;
  List<String> spawnRules = {"Spawn"};
  int spawnLack = 0;
};

}  // namespace pelluna
