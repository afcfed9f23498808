#pragma once

#include "client/shell/nodes/NodeController.h"
#include "engine/scene/Template.h"

namespace pelluna {

class QuestController;
class StepQuestListController;

/// The column of a challenge's steps in its window, and the one row that is selected.
class ChallengeStepListController : public NodeController {
 public:
  PELLUNA_ENUM(SortOrder, ByOrdinal, CompletedLast);

  static void Describe(Type<ChallengeStepListController>& type);

  /// A row for each of the list's steps, made from the template at `resource`.
  void Initialize(const Weak<StepQuestListController>& data, const String& resource);
  Comparison GetSortOrder() const;
  void InstantiateQuest(const Weak<QuestController>& controller, const Ref<Template>& rowTemplate);
  /// Highlights the row and shows that step's prizes.
  void SelectItem(Weak<SceneObject> row);
  void DisplayAwards(const Weak<QuestController>& step);

  void SetSortOrder(SortOrder value) { sortOrder = value; }
  const List<Weak<SceneObject>>& Details() const { return details; }

 private:
  List<Weak<SceneObject>> details = List<Weak<SceneObject>>::Create();
  SortOrder sortOrder = SortOrder::ByOrdinal;
};

}  // namespace pelluna
