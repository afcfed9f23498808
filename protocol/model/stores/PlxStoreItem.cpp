/*
 * Passes an offer's fields to the wire and announces changes of its lock flag. The includes
 * complete the types that the header only forward-declares.
 */
#include "protocol/model/stores/PlxStoreItem.h"

#include "protocol/codec/Wire.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/stores/PlxCurrency.h"
#include "protocol/model/stores/PlxMembershipSubscription.h"
#include "protocol/model/stores/PlxStoreItemBundle.h"
#include "protocol/model/stores/PlxStoreTheme.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "protocol/model/templates/PlxAvatarAccent.h"
#include "protocol/model/templates/PlxHomeTheme.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxMazePiece.h"

namespace pelluna {

void PlxStoreItem::Fields(Wire& wire) {
  PlxRuleContainer::Fields(wire);
  wire(objectID, storeID, sku, quantity, purchaseLimit, price, salePrice, currencyID, isBuyBack, createDate,
       requestedQuantity, requestedPrice, requestedName, playerItemsMap, purchaseStatus, item, storeThemes, mazePiece,
       avatar, currency, subscription, homeTheme, bundle, isFeatured, storeItemName, dynamicTags, dynamicStart,
       dynamicEnd, favoriteItems, param, skillPriceAdjustment, isPriceAdjusted);
}

void PlxStoreItem::SetLockFlag(bool isLocked) {
  // Setting the value it already has raises no event, so listeners hear about real changes only.
  if (locked == isLocked) return;
  // Stored before the event is raised, so a handler that reads the flag sees the new value, and
  // one that sets the same value again returns at once.
  locked = isLocked;
  OnLockChanged.Raise(isLocked);
}

}  // namespace pelluna
