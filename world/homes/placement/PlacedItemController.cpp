#include "world/homes/placement/PlacedItemController.h"

#include "client/services/homes/HomeServices.h"
#include "core/diagnostics/Failure.h"
#include "engine/physics/BoxCollider.h"
#include "world/homes/property/HomeTheme.h"

namespace pelluna {

PELLUNA_COMPONENT(PlacedItemController);

void PlacedItemController::SetPlayerItem(const Ref<PlxPlayerItem>& item, const Weak<PlacementContainer>&, bool) {
  playerItem = item;
  SetId(item->oid);
}

Ref<ICollectionManager<PlxPlayerItem>> PlacedItemController::GetParentCollection() const {
  return FindInParents<HomeTheme>()->Services();
}

void PlacedItemController::RemoveReferences() { FindInParents<PlacementContainer>()->RemoveReferences(playerItem); }

void PlacedItemController::EnableCollider(bool active) {
  if (const auto collider = GetComponent<BoxCollider>()) collider->SetEnabled(active);
}

Promise<> PlacedItemController::RemoveMenu(Ref<PlxPlayerItem>) {
  NotBuiltYet("moving placed items");
  return Promise<>::Resolved();
}

}  // namespace pelluna
