/*
 * Switches between an open and a closed door object according to the first rare offer in one store
 * category. The state is worked out at the start and again on each purchase notification. The
 * offers arrive through a callback, and the door keeps its look until then.
 */
#include "world/items/stores/OddmentBackDoor.h"

#include "client/services/items/ShopServices.h"
#include "client/session/SessionContext.h"
#include "protocol/bus/NotificationService.h"
#include "protocol/model/stores/PlxStoreItem.h"

namespace pelluna {
namespace {

constexpr const char* kRareItemPurchased = "RareItemPurchased";

}  // namespace

PELLUNA_COMPONENT(OddmentBackDoor);

void OddmentBackDoor::Describe(Type<OddmentBackDoor>& type) {
  type.Field("DoorOn", &OddmentBackDoor::DoorOn).Field("DoorOff", &OddmentBackDoor::DoorOff);
}

void OddmentBackDoor::Start() {
  UpdateDisplay();
  NotificationService<bool>::AddListener(kRareItemPurchased, {this, &OddmentBackDoor::UpdateDisplay});
}

void OddmentBackDoor::OnDestroy() {
  // Names the same event and handler as Start, so that the registration made there is the one
  // removed.
  NotificationService<bool>::RemoveListener(kRareItemPurchased, {this, &OddmentBackDoor::UpdateDisplay});
  BaseController::OnDestroy();
}

void OddmentBackDoor::Show(bool isOpen) {
  if (DoorOn) DoorOn->SetActive(isOpen);
  if (DoorOff) DoorOff->SetActive(!isOpen);
}

// The argument is ignored: it fits the method to a bool notification, and its default allows the
// plain call in Start.
void OddmentBackDoor::UpdateDisplay(bool) {
  const auto context = GetSessionContext();
  if (!context) return Show(false);
  context->AddService<ShopServices>()->GetStoreItems(kStore, kCategory, StoreItemRetrievalFlags::NONE,
                                                     {this, [this](const ShopServices::Offers& offers) {
                                                        const auto rare = offers ? offers.Find([](const auto& offer) {
                                                          return offer &&
                                                                 offer->dynamicTags.Contains(PlxStoreItem::RARE);
                                                        })
                                                                                 : nullptr;
                                                        // No list, no rare offer or a locked one all close
                                                        // the door.
                                                        Show(rare && !rare->locked);
                                                      }});
}

}  // namespace pelluna
