#pragma once

#include "world/quests/spawning/SpawnableItemsQuestController.h"

namespace pelluna {

class PlxRuleProperty;

/// The base of the quests whose things come and go in cycles: a random wait, a time on show, and again.
class TimeSpawnableItemsQuestController : public SpawnableItemsQuestController {
 public:
  /// The daily window of the quest's unlock rules, asked for after the spawn objective.
  static constexpr const char* kTimeWindowRule = "System.Second@Stateful:Session@Evaluate:ModifiedTime.Timepart.Hour";

  List<String> SpawnRules() const override;
  bool SpawnOnStart() const override { return false; }
  /// Whether the time on show comes from the daily window, so that a change of zone decides anew.
  bool ActOnZoneChange() const { return actOnZoneChange; }
  void SetActOnZoneChange(bool value) { actOnZoneChange = value; }
  bool IsCycling() const { return static_cast<bool>(waitToSpawn); }

  void AllowSpawning(const Ref<PlxRuleProperty>& ruleProperty) override;
  /// Refreshes the decision, then starts a cycle unless one runs.
  void CheckSpawningFlag();
  /// Stops the cycle and takes its things away.
  void StopWaitCoroutine();
  /// One cycle; one that waited goes on to the next.
  virtual Routine StartClickEventTimer();
  /// Ends the cycle under way and makes the next wait that many seconds, once.
  void CutWait(float seconds);

  void Start() override;

 private:
  bool actOnZoneChange = false;
  RoutineHandle waitToSpawn;
  std::optional<float> cutWait;
};

}  // namespace pelluna
