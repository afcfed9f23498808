#pragma once

#include "world/quests/framework/QuestController.h"
#include "world/quests/lists/PlayerQuestListController.h"

namespace pelluna {

class StepQuestListController;

/// A quest made of child quests. It starts once they are loaded, and passes their closes on.
class ParentQuestController : public QuestController {
 public:
  Event<AwardList, Ref<PlxPlayerQuest>> OnChildClosed;
  /// With the children's objects, by ordinal.
  Event<List<Weak<SceneObject>>> OnChildrenLoaded;

  // How the list of steps is set up.
  virtual bool ChildrenRedeemOnCompletion() const { return true; }
  virtual bool ChildrenRetrieveUnlocked() const { return false; }
  virtual bool ChildrenAcceptOnCreate() const { return true; }
  virtual bool ChildrenCreateUnlockedElements() const { return true; }
  virtual int ChildrenCapacity() const { return 100; }
  virtual PlayerQuestListController::PlayerQuestComparison ChildrenPlayerQuestComparer() const { return nullptr; }
  virtual PlayerQuestListController::QuestComparison ChildrenQuestComparer() const { return nullptr; }

  /// The list of steps calls this when it is built.
  virtual void FinalizeLoading(const List<Weak<SceneObject>>& children);
  /// Tells the children that depend on the place that it has changed.
  void NotifyChildren(bool success);
  List<Weak<SceneObject>> GetChildren(const NodeController::Comparison& comparer = nullptr) const;

  void Start() override;

 protected:
  virtual void ChildController_OnQuestClosed(AwardList granted, Ref<PlxPlayerQuest> child);

  /// None for a quest without children.
  Weak<StepQuestListController> childrenController;

 private:
  void Follow(Weak<SceneObject> child);
};

}  // namespace pelluna
