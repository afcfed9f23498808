#pragma once

#include "client/session/rules/RuleData.h"
#include "client/shell/nodes/IQuestView.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace pelluna {

class QuestController;

/// What a group game's host keeps up to date while the event runs: it reads the event's state every few seconds and
/// tells the offer among its children whether it still takes players and whether the player's plays are used up.
class GroupGameDetails : public Component, public IQuestView {
 public:
  static constexpr const char* kTooLateToJoin = "TooLateToJoin";
  static constexpr const char* kPlays = "Game.Play@ContributionGroup:Player@Stateful:Parent";

  static void Describe(Type<GroupGameDetails>& type);

  void Initialize(const Weak<QuestController>& controller, bool isNew) override;
  Weak<QuestController> GetQuestController() const override { return controller; }

  /// Asks for the event's state and passes it on.
  Promise<> UpdateObjectsState();
  void ProcessCompletionData(const List<Ref<RuleData>>& ruleData);
  int TotalStages() const { return totalStages; }

  void OnDestroy() override;

 private:
  Routine Poll();

  Weak<QuestController> controller;
  float pollingRate = 10;
  bool pollingWhileStarted = true;
  int totalStages = 10;
  RoutineHandle polling;
};

}  // namespace pelluna
