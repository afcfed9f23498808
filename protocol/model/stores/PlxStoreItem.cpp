#include "protocol/model/stores/PlxStoreItem.h"

namespace pelluna {

void PlxStoreItem::Fields(Wire& wire) {
  PlxRuleContainer::Fields(wire);
  wire(objectID, storeID, sku, quantity, purchaseLimit, price, salePrice, currencyID, isBuyBack, createDate,
       requestedQuantity, requestedPrice, requestedName, playerItemsMap, purchaseStatus, item, storeThemes, mazePiece,
       avatar, currency, subscription, homeTheme, bundle, isFeatured, storeItemName, dynamicTags, dynamicStart,
       dynamicEnd, favoriteItems, param, skillPriceAdjustment, isPriceAdjusted);
}

void PlxStoreItem::SetLockFlag(bool isLocked) {
  if (locked == isLocked) return;
  locked = isLocked;
  OnLockChanged.Raise(isLocked);
}

}  // namespace pelluna
