#include "world/items/stores/StoreLoader.h"

#include "core/diagnostics/Failure.h"

namespace pelluna {

PELLUNA_COMPONENT(StoreLoader);

void StoreLoader::OnClick() { NotBuiltYet("stores"); }

}  // namespace pelluna
