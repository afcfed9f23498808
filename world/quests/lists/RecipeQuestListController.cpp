/*
 * Takes its hierarchy from the recipe controller above it, starts the services, and puts the
 * loaded recipes in order of id.
 */
#include "world/quests/lists/RecipeQuestListController.h"

#include "world/items/recipes/RecipeController.h"

namespace pelluna {

PELLUNA_COMPONENT(RecipeQuestListController);

void RecipeQuestListController::OnCreate() {
  // Set before the services start, so that Hierarchy() already has its answer.
  rootHierarchy = FindInParents<RecipeController>()->GetHierarchy();
  InitializeServicesRoot(Object());
}

void RecipeQuestListController::FinalizeInitialization(bool success) {
  PlayerQuestListController::FinalizeInitialization(success);
  auto recipes = GetObjects();
  recipes.SortBy([this](const Element& recipe) { return GetIdByObject(recipe).ToLong(); });
  // Moving each to the end in turn leaves ids 3, 5, 9 in that order.
  for (const Element& recipe : recipes) recipe->SetAsLastSibling();
}

}  // namespace pelluna
