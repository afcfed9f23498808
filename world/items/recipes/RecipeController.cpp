/*
 * Registers the recipe screen's component and defines its one member function.
 */
#include "world/items/recipes/RecipeController.h"

#include "core/diagnostics/Failure.h"

namespace pelluna {

PELLUNA_COMPONENT(RecipeController);

String RecipeController::GetHierarchy() const {
  NotBuiltYet("recipes");
  return {};
}

}  // namespace pelluna
