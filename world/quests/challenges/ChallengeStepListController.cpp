/*
 * Turns a challenge's steps into rows and keeps the highlight and the shown prizes in step with
 * the chosen one. Initialize takes the step objects from the list in the order the chosen
 * comparison gives, and InstantiateQuest binds a new row to a step's quest and files it under the
 * quest's oid. SelectItem later walks those rows, and DisplayAwards passes the picked step's
 * awards to the details window above this list.
 */
#include "world/quests/challenges/ChallengeStepListController.h"

#include "engine/assets/Resources.h"
#include "protocol/model/quests/PlxQuest.h"
#include "world/quests/challenges/ChallengeDetailsController.h"
#include "world/quests/challenges/ChallengeStepController.h"
#include "world/quests/framework/QuestController.h"
#include "world/quests/lists/StepQuestListController.h"

namespace pelluna {

PELLUNA_COMPONENT(ChallengeStepListController);

namespace {

// Looks for a view among the children first, inactive ones included, and falls back to a
// controller on the object itself, so the comparisons accept rows and bare step objects alike.
Weak<QuestController> QuestOf(const Weak<SceneObject>& row) {
  if (!row) return nullptr;
  const auto view = row->FindInChildren<IQuestView>(Inactive::Include);
  return view ? view->GetQuestController() : row->GetComponent<QuestController>();
}

// An object without a quest counts as ordinal 0. Ordinals 2 and 5 give -1, 5 and 2 give 1, equal
// ones 0.
int ByOrdinal(const Weak<SceneObject>& a, const Weak<SceneObject>& b) {
  const auto first = QuestOf(a);
  const auto second = QuestOf(b);
  const int x = first ? first->GetQuest()->ordinal : 0;
  const int y = second ? second->GetQuest()->ordinal : 0;
  return x < y ? -1 : x > y;
}

int CompletedLast(const Weak<SceneObject>& a, const Weak<SceneObject>& b) {
  const auto first = QuestOf(a);
  const auto second = QuestOf(b);
  const bool firstClosed = first && first->IsClosed();
  const bool secondClosed = second && second->IsClosed();
  if (firstClosed != secondClosed) return firstClosed ? 1 : -1;
  return ByOrdinal(a, b);
}

}  // namespace

void ChallengeStepListController::Describe(Type<ChallengeStepListController>& type) {
  type.Field("sortOrder", &ChallengeStepListController::sortOrder);
  type.Operation("SelectItem", &ChallengeStepListController::SelectItem);
}

NodeController::Comparison ChallengeStepListController::GetSortOrder() const {
  switch (sortOrder) {
    case SortOrder::ByOrdinal: return &ByOrdinal;
    case SortOrder::CompletedLast: return &CompletedLast;
  }
  return nullptr;
}

void ChallengeStepListController::Initialize(const Weak<StepQuestListController>& data, const String& resource) {
  details = data ? data->GetObjects(GetSortOrder()) : List<Weak<SceneObject>>::Create();
  const auto rowTemplate = Resources::Load<Template>(resource.View());
  // The details are already filled here, so Details() still lists the steps when the template is
  // missing and no rows are made.
  if (!rowTemplate) return;
  for (const auto& step : details) {
    if (const auto controller = step ? step->GetComponent<QuestController>() : nullptr)
      InstantiateQuest(controller, rowTemplate);
  }
}

void ChallengeStepListController::InstantiateQuest(const Weak<QuestController>& controller,
                                                   const Ref<Template>& rowTemplate) {
  const Weak<SceneObject> row = pelluna::Instantiate(rowTemplate, Object());
  if (const auto view = row->FindInChildren<ChallengeStepController>(Inactive::Include))
    view->Initialize(controller, false);
  AddObject(controller->GetQuest()->oid, row);
}

void ChallengeStepListController::SelectItem(Weak<SceneObject> chosen) {
  for (const auto& row : GetObjects()) {
    const auto view = row ? row->FindInChildren<ChallengeStepController>(Inactive::Include) : nullptr;
    if (!view) continue;
    // The caller may pass the row or the object inside it that holds the view.
    const bool selected = row == chosen || view->Object() == chosen;
    view->Select(selected);
    if (selected) DisplayAwards(view->GetQuestController());
  }
}

void ChallengeStepListController::DisplayAwards(const Weak<QuestController>& step) {
  const Weak<ChallengeDetailsController> window = FindInParents<ChallengeDetailsController>();
  if (!window || !step) return;
  // The awards may arrive after the window is gone, hence the weak capture and second test.
  step->GetAwards().Done(this, [window](List<Ref<RuledAsset>> awards) {
    if (window) window->InstantiateAwards(awards);
  });
}

}  // namespace pelluna
