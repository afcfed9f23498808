#include "world/items/stores/ZMart.h"

#include "client/session/settings/Destination.h"
#include "engine/ui/UiRect.h"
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
  const auto view = sellPanel ? sellPanel->FindInChildren<IStoreView>(Inactive::Include) : nullptr;
  const auto store = GetComponent<StoreController>();
  if (view) view->Initialize(store ? store->Id() : PlxOID(StoreController::cZMart), {}, {}, {});
}

void ZMart::LateUpdate() {
  const Weak<UiRect> card = GetComponent<UiRect>();
  if (!card) return;
  const Weak<UiRect> selling = sellPanel && sellPanel->IsActiveSelf() ? sellPanel->GetComponent<UiRect>() : nullptr;
  if (!selling) return card->Fit(1, std::nullopt);
  // The sell panel hangs from the card's top, so this height holds once it is fitted; below the panel the card keeps
  // the room that it leaves at its sides.
  const Rect area = card->Area();
  const float bottom = sellPanel->LocalPosition().y + selling->Area().y;
  card->Fit(1, area.YMax() - bottom + (area.width - selling->Width()) / 2);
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
