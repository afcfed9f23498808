#pragma once

#include "world/quests/framework/QuestController.h"

namespace pelluna {

class PlxRuleProperty;

/// The base of the quests that put things into the world while the server's spawn rule allows it. A counted objective,
/// the first of `SpawnRules`, tells how many are still to be had.
class SpawnableItemsQuestController : public QuestController {
 public:
  static constexpr const char* kSpawnRule = "Spawn";
  static constexpr const char* kSpawnEvent = "Do.Click";

  bool CanSpawn() const override { return allowedToSpawn && QuestController::CanSpawn(); }
  bool AllowedToSpawn() const { return allowedToSpawn; }

  virtual List<String> SpawnRules() const { return spawnRules; }
  virtual void SetSpawnRules(List<String> value) { spawnRules = std::move(value); }
  /// What the spawn objective lacked at the last refresh.
  int Reminder() const { return reminder; }
  void SetReminder(int value) { reminder = value; }
  /// Whether the start of a quest under way asks the server first.
  virtual bool SpawnOnStart() const { return true; }

  /// Reports a click and reads the spawn rule again. It is rejected when either call fails, and the decision stays.
  Promise<> RefreshSpawningFlag();
  /// Decides by the rule tree that the server returned.
  virtual void AllowSpawning(const Ref<PlxRuleProperty>& ruleProperty);
  virtual void OnItemsAwardedHandler(AwardList awards);
  /// Whether it opens the award window itself for what its quest pays.
  bool ShowsOwnAwards() const;

  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

 protected:
  bool allowedToSpawn = false;

 private:
  void OnStarted(List<Ref<PlxSpawnedItem>> spawned);

  List<String> spawnRules = {kSpawnRule};
  int reminder = 0;
};

}  // namespace pelluna
