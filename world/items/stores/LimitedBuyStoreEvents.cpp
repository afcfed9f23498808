#include "world/items/stores/LimitedBuyStoreEvents.h"

#include "core/diagnostics/Failure.h"

namespace pelluna {

PELLUNA_COMPONENT(LimitedBuyStoreEvents);

void LimitedBuyStoreEvents::StoreOpened(PlxOID) { NotBuiltYet("stores with a limit"); }

void LimitedBuyStoreEvents::ItemPurchased(const Ref<PlxStoreItem>&) {}

int LimitedBuyStoreEvents::GetLimit() const { return 0; }

}  // namespace pelluna
