/*
 * Remembers whether the offer last checked is within the player's balance, and lets the tutorial
 * step finish on that basis. `CheckValidStoreItemDestination` sets the flag from the price, the
 * tier discount and the balance. `Tutorial` first hands the press to the destination under the
 * pointer, then reads the flag and reports the step as reached if it is set.
 */
#include "world/items/dock/ContainerDestination.h"

#include <cmath>

#include "client/services/pets/StatsService.h"
#include "client/services/reference/CMSServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionManager.h"
#include "client/session/settings/Destination.h"
#include "core/diagnostics/Error.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/players/PlxPlayerStats.h"
#include "protocol/model/players/PlxTier.h"
#include "protocol/model/stores/PlxCurrency.h"
#include "protocol/model/stores/PlxStoreItem.h"

namespace pelluna {
namespace {

constexpr PlxOID kDiamonds{4, 89, 0, 9253128};

/// The destination around the first button under a point.
Weak<IDestination> DestinationAt(Vector2 point) {
  const auto screen = SceneObject::Find("Canvas");
  if (!screen) return nullptr;
  // The first hit that carries a button decides, so a button with no destination around it yields
  // null and nothing beneath it is tried.
  for (const auto& canvas : screen->FindAllInChildren<Canvas>()) {
    for (const PointerHit& hit : canvas->HitsAt(point)) {
      if (hit.object->GetComponent<Button>()) return hit.object->FindInParents<IDestination>();
    }
  }
  return nullptr;
}

}  // namespace

PELLUNA_COMPONENT(ContainerDestination);

// The tier discount applies to diamonds alone and rounds to the nearest whole number; the skill
// adjustment is skipped for a sale price and drops the fraction. A diamond price of 101 at 10
// percent gives 90.9, so 91; an adjustment of 0.5 then gives 45.5, so 45.
int64_t ContainerDestination::PriceToPay(const PlxStoreItem& offer, int tierDiscount) {
  int64_t amount = offer.salePrice.value_or(offer.price);
  if (offer.currencyID == kDiamonds)
    amount = std::lrint(static_cast<float>(amount) * (1 - static_cast<float>(tierDiscount) / 100));
  return offer.salePrice ? amount : static_cast<int64_t>(static_cast<double>(amount) * offer.skillPriceAdjustment);
}

void ContainerDestination::CheckValidStoreItemDestination(PlxOID, const Ref<PlxStoreItem>& storeItem) {
  const auto context = GetSessionContext();
  const auto currency = storeItem ? context->GetService<CMSServices>()->GetCurrency(storeItem->currencyID) : nullptr;
  const auto session = GetSession();
  const auto player = session ? session->Player() : nullptr;
  if (!currency || !player) return;
  const auto tier = session->GetCurrentTier();
  // Without a tier the discount is 0. A balance equal to the price is enough, and a currency
  // without a stat type passes at any price.
  const int64_t price = PriceToPay(*storeItem, tier ? tier->purchaseDiscount : 0);
  // The balance is the signed-in player's own, as the buy button reads it.
  isValidStoreItem =
      !currency->statsTypeId || player->GetStatsService()->GetStat(player->oid, currency->statsTypeId)->level >= price;
}

bool ContainerDestination::DestinationFound(const Ref<Destination>& destination) {
  return destination->name == Object()->Name();
}

Routine ContainerDestination::Execute(List<Ref<Destination>>, Ref<Destination>) {
  throw NotImplementedError("Only the player can pick an offer");
}

Routine ContainerDestination::Tutorial(List<Ref<Destination>> path, Ref<Destination> destination,
                                       Ref<PointerEvent> pointerData) {
  const auto below = DestinationAt(pointerData->position);
  // Awaited before the flag is read, so a selection made by that press can still count. The check
  // against `this` keeps the step from calling itself without end.
  if (below && below.Get() != this) co_await below->Tutorial(path, destination, pointerData);
  if (isValidStoreItem) Reached();
}

}  // namespace pelluna
