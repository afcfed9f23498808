/*
 * Turns a tap on a crib offer into a purchase and a placement. Place looks for a free spot before
 * any money is spent, buys through the CribItemController that OnCreate adds, then puts the crib
 * on the floor. Success goes on to OnPlacedSuccess; a failed placement closes the shop and sells
 * the crib back.
 */
#include "world/pets/babies/CribStoreItem.h"

#include "client/services/items/DockServices.h"
#include "client/session/SessionContext.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "core/math/Bounds.h"
#include "engine/ui/controls/Button.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/stores/PlxStoreItem.h"
#include "world/homes/placement/FloorController.h"
#include "world/homes/property/HomeController.h"
#include "world/pets/babies/CribItemController.h"
#include "world/pets/babies/CribStoreController.h"

namespace pelluna {

PELLUNA_COMPONENT(CribStoreItem);

// A free space with an x size of 2 gives 180 degrees, and one with an x size of 1 gives 90.
float CribStoreItem::TurnFor(const Bounds& freeSpace) { return freeSpace.Size().x == kLength ? 180.0f : 90.0f; }

void CribStoreItem::OnCreate() {
  cic = Object()->AddComponent<CribItemController>();
  cic->StoreController = FindInParents<CribStoreController>();
  cic->StoreItemController = this;
}

void CribStoreItem::SetStoreItem(const Ref<PlxStoreItem>& offer, const Ref<Texture>& currencyTexture) {
  StoreItem::SetStoreItem(offer, currencyTexture);
  if (!offer) return;
  offer->requestedQuantity = 1;
  if (cic) cic->StoreItem = offer;
}

void CribStoreItem::Onclick() { Place(); }

Promise<> CribStoreItem::Place() {
  const auto home = FindInScene<HomeController>();
  const std::optional<Bounds> freeSpace = home ? home->FindEmptySpace(kLength, kWidth) : std::nullopt;
  // No home and no free spot end the same way, before anything is bought.
  if (!freeSpace) {
    SystemMessageManager::DoSystemMessage("Place Crib", "Cannot find empty space!", "Cancel");
    co_return;
  }
  const auto button = GetComponent<Button>();
  // Switched off before the first wait, so that a second tap cannot buy another crib meanwhile.
  if (button) button->SetInteractable(false);
  StoreItem::Onclick();
  const Weak<FloorController> floor = home->CurrentFloor();
  const Quaternion rotation = Quaternion::Euler(0, TurnFor(*freeSpace), 0);

  // A refused purchase leaves this offer unusable; the shop's services have told the player why.
  const auto reserving = cic->ReserveItem(floor);
  if (!co_await reserving.Succeeds()) co_return;
  // Null when the purchase brought no items.
  const Ref<PlxPlayerItem> crib = reserving.Value().FirstOrDefault();
  const auto store = cic->StoreController;
  const auto baby = store ? store->PlayerAvatar : nullptr;
  if (!crib || !floor) co_return;

  // PlaceItem gets the spot relative to the floor: a center at x 5 on a floor at x 4 becomes 1.
  const auto placing = floor->PlaceItem(crib, freeSpace->center - floor->Object()->Position(), rotation);
  if (!co_await placing.Succeeds()) {
    if (store) store->DestroyPanel(baby, false);
    SystemMessageManager::DoSystemMessage("Placing baby",
                                          "Unable to place the baby at this time. Please try again later!", "Okay");
    // The crib is paid for but stands nowhere, so one piece is marked as in transit and sold, with
    // the same count of 1 in both calls.
    crib->SetQuantityInTransit(1);
    if (const auto context = GetSessionContext()) {
      context->AddService<DockServices>()->SellPlayerItem({New<PlxOIDIntPair>(crib->oid, 1)});
    }
    co_return;
  }
  OnPlacedSuccess(*freeSpace, rotation, crib, home->CurrentFloor());
}

void CribStoreItem::OnPlacedSuccess(const Bounds& freeSpace, Quaternion rotation, const Ref<PlxPlayerItem>& reserved,
                                    const Weak<FloorController>& target) {
  // Success comes before the shop closes, because it reads the baby from the shop and moves the
  // remaining work onto the home.
  cic->Success(freeSpace.center, rotation, reserved, target);
  if (const auto store = cic->StoreController) store->DestroyPanel(store->PlayerAvatar, true);
}

}  // namespace pelluna
