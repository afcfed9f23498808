#include "world/items/stores/StoreLoader.h"

#include "core/diagnostics/Failure.h"

namespace pelluna {

PELLUNA_COMPONENT(StoreLoader);

void StoreLoader::OnClick() { NotBuiltYet("stores"); }

void StoreLoader::Initialize(const Ref<PlxStore>&, const String&, const Weak<SceneObject>&) { NotBuiltYet("stores"); }

}  // namespace pelluna
