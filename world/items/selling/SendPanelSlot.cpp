/*
 * Prices and vets the item put up for sending: the drop check admits one item at a time, and the
 * subtotal follows from its class, the currency and the units in transit.
 */
#include "world/items/selling/SendPanelSlot.h"

#include "client/shell/dialogs/SystemMessageManager.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/templates/PlxItem.h"

namespace pelluna {

PELLUNA_COMPONENT(SendPanelSlot);

// A regular item costs 10 in diamonds and 500 otherwise; a small diamond item costs 20 in diamonds
// and yields 0 otherwise.
int SendPanelSlot::GetPrice(const PlxItem& item, bool useDiamonds) {
  if (item.IsHeirloomSmall()) return useDiamonds ? 5 : 50;
  if (item.IsHeirloomRegular()) return useDiamonds ? 10 : 500;
  if (useDiamonds && item.IsHeirloomDiamondSmall()) return 20;
  if (useDiamonds && item.IsHeirloomDiamondRegular()) return 50;
  return 0;
}

// Every check runs even after one has failed, so an item can draw several messages at once. The
// item's template must be present.
bool SendPanelSlot::IsDropObjectPositionValid(const Item& playerItem) {
  bool isValid = true;
  const auto require = [&](bool holds, const char* complaint) {
    if (!holds) SystemMessageManager::Tell("Send to Heirloom", complaint);
    isValid = isValid && holds;
  };
  require(playerItem->item->IsHeirloom(), "This item cannot be sent to Pelluna Heirloom.");
  require(!playerItem->isItemUsed,
          "This item has already been copied to Pelluna Heirloom. Items can only be copied or sent once.");
  require(!playerItem->HasAttachments(),
          "This item has other items inside. It cannot be sent until it has been emptied.");
  require(held.items.IsEmpty(), "Please remove the current item before adding a different item.");
  return isValid;
}

int SendPanelSlot::GetSubtotal(bool useDiamonds) const {
  return GetItem() ? GetPrice(*GetItem(), useDiamonds) * held.InTransit() : 0;
}

}  // namespace pelluna
