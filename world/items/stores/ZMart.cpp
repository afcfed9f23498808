/*
 * Switches the general store's dialog from its display panel to its sell panel and starts the view
 * found there. The Sell button's operation and a guided path to "ZMart" / "Sell" both end in
 * OnSell.
 */
#include "world/items/stores/ZMart.h"

#include "client/session/settings/Destination.h"
#include "world/items/stores/IStoreView.h"
#include "world/items/stores/StoreController.h"

namespace pelluna {

PELLUNA_COMPONENT(ZMart);

void ZMart::Describe(Type<ZMart>& type) {
  type.Field("sellPanel", &ZMart::sellPanel).Field("displayPanel", &ZMart::displayPanel);
  type.Operation("OnSell", &ZMart::OnSell);
}

void ZMart::OnSell() {
  if (sellPanel) sellPanel->SetActive(true);
  if (displayPanel) displayPanel->SetActive(false);
  // Inactive children are included, so a view that is still hidden inside the panel is found as
  // well.
  const auto view = sellPanel ? sellPanel->FindInChildren<IStoreView>(Inactive::Include) : nullptr;
  const auto store = GetComponent<StoreController>();
  // Without a StoreController on this object, the constant general store id is used.
  if (view) view->Initialize(store ? store->Id() : PlxOID(StoreController::cZMart), {}, {}, {});
}

bool ZMart::DestinationFound(const Ref<Destination>& destination) {
  return destination->type == "ZMart" && destination->name == "Sell";
}

Routine ZMart::Execute(List<Ref<Destination>>, Ref<Destination>) {
  OnSell();
  Reached(true);
  co_return;
}

Routine ZMart::Tutorial(List<Ref<Destination>>, Ref<Destination>, Ref<PointerEvent>) { co_return; }

}  // namespace pelluna
