/*
 * Runs a quest's spawn cycle: refresh the decision, wait, show the items for the duration, remove
 * them, begin again. `waitToSpawn` marks the running cycle and must be empty before another can
 * start.
 */
#include "world/quests/spawning/TimeSpawnableItemsQuestController.h"

#include "core/math/Random.h"
#include "protocol/model/templates/PlxRuleProperty.h"

namespace pelluna {

PELLUNA_COMPONENT(TimeSpawnableItemsQuestController);

List<String> TimeSpawnableItemsQuestController::SpawnRules() const {
  List<String> rules = List<String>::Create();
  rules.AddRange(SpawnableItemsQuestController::SpawnRules());
  // Added last, because the base decides by the first rule.
  rules.Add(kTimeWindowRule);
  return rules;
}

void TimeSpawnableItemsQuestController::Start() {
  if (settings && settings->min_time == 0 && settings->max_time == 0) allowedToSpawn = true;
  SpawnableItemsQuestController::Start();
}

void TimeSpawnableItemsQuestController::AllowSpawning(const Ref<PlxRuleProperty>& ruleProperty) {
  SpawnableItemsQuestController::AllowSpawning(ruleProperty);
  if (!settings || settings->duration != 0) return;
  const int window = RulePropertyParser::GetTimeInterval(ruleProperty);
  if (window == 0) return;
  actOnZoneChange = true;
  // A window of 30 gives 1800, and the non-zero duration keeps later refreshes from coming here
  // again.
  settings->duration = window * 60;
  // A wait of 0 would end the cycling after one round.
  if (settings->min_time == 0) settings->min_time = 60;
}

void TimeSpawnableItemsQuestController::CheckSpawningFlag() {
  RefreshSpawningFlag().Done(this, [this] {
    // Checked after the refresh, so that overlapping calls start just one cycle.
    if (!waitToSpawn) waitToSpawn = StartRoutine(StartClickEventTimer());
  });
}

Routine TimeSpawnableItemsQuestController::StartClickEventTimer() {
  // A quest without its settings has no times to keep.
  const int least = settings ? settings->min_time : 0;
  const int most = settings ? settings->max_time : 0;
  const int drawn = most > least ? Random::Shared().Range(least, most) : least;
  const float wait = cutWait.value_or(static_cast<float>(drawn));
  cutWait.reset();
  const int shown = settings ? settings->duration : 0;
  co_await Seconds(wait);
  if (settings && CanSpawn()) {
    SpawnItems();
    co_await Seconds(static_cast<float>(shown));
    UnSpawnItems();
  }
  // Cleared first, or CheckSpawningFlag could take this finished cycle for a running one.
  waitToSpawn = nullptr;
  if (wait > 0) CheckSpawningFlag();
}

void TimeSpawnableItemsQuestController::CutWait(float seconds) {
  StopWaitCoroutine();
  cutWait = seconds;
  CheckSpawningFlag();
}

void TimeSpawnableItemsQuestController::StopWaitCoroutine() {
  if (!waitToSpawn) return;
  waitToSpawn.Stop();
  waitToSpawn = nullptr;
  // The stopped routine no longer reaches its own removal.
  UnSpawnItems();
}

}  // namespace pelluna
