#pragma once

#include "world/quests/lists/PlayerQuestListController.h"

namespace pelluna {

class ParentQuestController;

/// The children of a parent quest. It follows no pushes; the parent refreshes it.
class StepQuestListController : public PlayerQuestListController {
 public:
  /// Starts the list. Without a comparison, steps come by ordinal.
  void SetParent(const Weak<ParentQuestController>& parent, bool createsUnlocked, bool redeems, bool retrievesUnlocked,
                 bool accepts, int mostSteps, const PlayerQuestComparison& playerQuestOrder,
                 const QuestComparison& questOrder);

  String ResourcePath() const override { return "Placeholders/Helpers/Collection"; }
  String Hierarchy() const override { return {}; }
  PlxOID ParentId() const override;
  PlxOID ParentInstanceId() const override;

  bool WaitsForSettings() const override { return true; }

  void OnCreate() override {}

 protected:
  void FinalizeInitialization(bool success) override;

 private:
  Weak<ParentQuestController> parentQuest;
};

}  // namespace pelluna
