/*
 * Runs a quest whose steps are quests themselves, holding back its own start until they are
 * loaded. Start sets up a step list, which calls FinalizeLoading when built; that follows each
 * child's close and then runs the base Start. A child's close later refreshes the list and is
 * passed on through OnChildClosed.
 */
#include "world/quests/framework/ParentQuestController.h"

#include "world/quests/framework/QuestKind.h"
#include "world/quests/lists/StepQuestListController.h"
#include "world/quests/spawning/LocationDependentQuestController.h"

namespace pelluna {

PELLUNA_COMPONENT(ParentQuestController);

const QuestKind<ParentQuestController> kParentKind({"Parent"});

void ParentQuestController::Start() {
  // With no children, childrenController stays unset, which the methods below check for, and the
  // base start runs at once.
  if (!HasChildren()) return FinalizeLoading({});
  childrenController = Object()->AddComponent<StepQuestListController>();
  // A step that an earlier one unlocks comes after the list is built.
  childrenController->OnAddPlayerQuest.Add(this, &ParentQuestController::Follow);
  childrenController->SetParent(this, ChildrenCreateUnlockedElements(), ChildrenRedeemOnCompletion(),
                                ChildrenRetrieveUnlocked(), ChildrenAcceptOnCreate(), ChildrenCapacity(),
                                ChildrenPlayerQuestComparer(), ChildrenQuestComparer());
}

void ParentQuestController::FinalizeLoading(const List<Weak<SceneObject>>& children) {
  const auto sorted = GetSortedList(children);
  for (const auto& child : sorted) Follow(child);
  // The base start may accept or start a bound instance, so the children are followed first.
  QuestController::Start();
  OnChildrenLoaded.Raise(sorted);
}

void ParentQuestController::Follow(Weak<SceneObject> child) {
  child->GetComponent<QuestController>()->OnQuestClosed.Add(this,
                                                            &ParentQuestController::ChildController_OnQuestClosed);
}

void ParentQuestController::ChildController_OnQuestClosed(AwardList granted, Ref<PlxPlayerQuest> child) {
  if (childrenController) childrenController->Refresh(false, false);
  OnChildClosed.Raise(granted, child);
}

void ParentQuestController::NotifyChildren(bool success) {
  if (!childrenController) return;
  for (const auto& child : childrenController->GetObjects()) {
    // Steps of other kinds have no such component and are skipped.
    if (const auto dependent = child->GetComponent<LocationDependentQuestController>())
      dependent->OnZoneChange(this, success);
  }
}

List<Weak<SceneObject>> ParentQuestController::GetChildren(const NodeController::Comparison& comparer) const {
  return GetSortedList(childrenController ? childrenController->GetObjects() : nullptr, comparer);
}

}  // namespace pelluna
