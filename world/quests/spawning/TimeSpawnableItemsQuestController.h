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
};

}  // namespace pelluna
