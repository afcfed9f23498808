/*
 * Decides whether a quest may put its items into the world, and starts it accordingly.
 * RefreshSpawningFlag sends a click event, reads the rule tree and passes it to AllowSpawning,
 * which sets `allowedToSpawn` and `reminder`; CanSpawn depends on the former. Awards go to a
 * window opened here unless a character offers the quest.
 */
#include "world/quests/spawning/SpawnableItemsQuestController.h"

#include "core/text/Text.h"
#include "protocol/model/templates/PlxRuleProperty.h"
#include "world/items/awards/AwardController.h"
#include "world/quests/npcs/NPCQuestAvailable.h"

namespace pelluna {

PELLUNA_COMPONENT(SpawnableItemsQuestController);

// A character that offers the quest shows its awards when it is handed in.
bool SpawnableItemsQuestController::ShowsOwnAwards() const { return !GetComponent<NPCQuestAvailable>(); }

void SpawnableItemsQuestController::OnCreate() {
  QuestController::OnCreate();
  if (!ShowsOwnAwards()) return;
  OnItemsAwarded.Add(this, &SpawnableItemsQuestController::OnItemsAwardedHandler);
  OnStatsAwarded.Add(this, &SpawnableItemsQuestController::OnItemsAwardedHandler);
}

void SpawnableItemsQuestController::OnDestroy() {
  QuestController::OnDestroy();
  if (spawned) UnSpawnItems();
  // Must give the same answer as in OnCreate, so that what was added there is removed.
  if (!ShowsOwnAwards()) return;
  OnItemsAwarded.Remove(this, &SpawnableItemsQuestController::OnItemsAwardedHandler);
  OnStatsAwarded.Remove(this, &SpawnableItemsQuestController::OnItemsAwardedHandler);
}

void SpawnableItemsQuestController::OnItemsAwardedHandler(AwardList awards) {
  const auto settings = GetQuestSettings();
  auto type = AwardController::AwardDisplayType::Default;
  if (settings && !settings->awardWindowType.IsEmpty()) {
    for (const auto value : EnumValues<AwardController::AwardDisplayType>()) {
      // Case does not matter, and a name that matches no value leaves the default.
      if (Text::EqualsIgnoreCase(EnumName(value), settings->awardWindowType.View())) type = value;
    }
  }
  AwardController::Instantiate(awards, type, {}, {}, {}, false);
}

void SpawnableItemsQuestController::Start() {
  if (!IsStarted()) {
    // Subscribed first, so that a start made by the base's Start is not missed.
    OnQuestStarted.Add(this, &SpawnableItemsQuestController::OnStarted);
    QuestController::Start();
  } else if (SpawnOnStart()) {
    // The base's Start waits for the refresh, so that it runs with the new decision.
    RefreshSpawningFlag().Done(this, [this] { QuestController::Start(); });
  } else {
    QuestController::Start();
  }
}

void SpawnableItemsQuestController::OnStarted(List<Ref<PlxSpawnedItem>>) {
  OnQuestStarted.Remove(this, &SpawnableItemsQuestController::OnStarted);
  RefreshSpawningFlag().Done(this, [this] {
    if (CanSpawn()) SpawnItems();
  });
}

Promise<> SpawnableItemsQuestController::RefreshSpawningFlag() {
  if (!IsStarted()) return Promise<>::Resolved();
  return SendEvent(kSpawnEvent, {}, {}, 1, false, {})
      .Then(this, [this](const AwardList&) { return GetPlayerQuestInfo(SpawnRules(), std::nullopt); })
      .Then(this, [this](const Ref<PlxRuleProperty>& tree) { AllowSpawning(tree); });
}

void SpawnableItemsQuestController::AllowSpawning(const Ref<PlxRuleProperty>& ruleProperty) {
  const auto objectives = RulePropertyParser::GetRuledObjects(ruleProperty, {}, false);
  // A tree that yields no objectives leaves the last decision standing.
  if (!objectives) return;
  const auto rules = SpawnRules();
  const String first = rules.IsEmpty() ? String() : rules.First();
  if (const auto spawn = objectives.Find([&](const auto& objective) { return objective->expression == first; })) {
    // At 3 of 5, spawning is allowed and the reminder is 2; at 5 of 5 it is refused and the
    // reminder is 0.
    allowedToSpawn = spawn->currentAmount < spawn->totalAmount;
    reminder = static_cast<int>(spawn->totalAmount - spawn->currentAmount);
  } else {
    // Without such an objective there is no limit to keep.
    allowedToSpawn = true;
    reminder = 0;
  }
}

}  // namespace pelluna
