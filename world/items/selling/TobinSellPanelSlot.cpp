/*
 * Shows an offer dimmed as the slot's empty state, accepts only that offer's item and prices the
 * reserved units. SetStoreItem must come first, because the drop check and the subtotal read the
 * offer without testing it.
 */
#include "world/items/selling/TobinSellPanelSlot.h"

#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/stores/PlxStoreItem.h"
#include "protocol/model/templates/PlxItem.h"

namespace pelluna {
namespace {

constexpr float kDimmed = 0.5f;

}  // namespace

PELLUNA_COMPONENT(TobinSellPanelSlot);

void TobinSellPanelSlot::Describe(Type<TobinSellPanelSlot>& type) { type.Field("price", &TobinSellPanelSlot::price); }

Promise<> TobinSellPanelSlot::SetStoreItem(Ref<PlxStoreItem> offer) {
  storeItem = offer;
  co_await DownloadManager::LoadDefaultRawImage(offer->item, categoryImage);
  if (!Object()) co_return;
  categoryImage->SetAlpha(kDimmed);
  // Taken after the load, when the picture carries the offer's texture.
  originalImage = categoryImage->GetTexture();
  defaultItemNameText = offer->item->name;
  UpdateName(offer->item);
  if (price) price->SetText(std::to_string(offer->price));
}

bool TobinSellPanelSlot::IsDropObjectPositionValid(const Item& playerItem) {
  if (playerItem->itemID == storeItem->item->oid) return true;
  SystemMessageManager::Tell("Tobin's Shop", "Farmer Tobin is not buying that item at this time.");
  return false;
}

int TobinSellPanelSlot::GetSubtotal(bool) const {
  // Fractions are summed first and cut once: at price 5 and adjustment 1.5, two stacks of one unit
  // give 7.5 + 7.5 = 15, where cutting each would give 14.
  double sum = 0;
  for (const Item& item : held.items)
    sum += storeItem->skillPriceAdjustment * static_cast<double>(storeItem->price) * item->QuantityInTransit();
  return static_cast<int>(sum);
}

void TobinSellPanelSlot::ResetIcon() {
  ShopSellPanelSlot::ResetIcon();
  // Comes last, so that it overrides whatever alpha the base reset leaves.
  categoryImage->SetAlpha(kDimmed);
}

}  // namespace pelluna
