#include "world/items/dock/ItemCategoriesController.h"

#include "core/diagnostics/Failure.h"

namespace pelluna {

PELLUNA_COMPONENT(ItemCategoriesController);

void ItemCategoriesController::AddFilter(const Ref<DefaultItemCategoriesFilter>&) { NotBuiltYet("the dock"); }

}  // namespace pelluna
