// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/model/stores/PlxCurrency.h"
#include "protocol/model/stores/PlxMembershipSubscription.h"
#include "protocol/model/stores/PlxPlayerAuditAtom.h"
#include "protocol/model/stores/PlxStoreItemBundle.h"
#include "protocol/model/stores/PlxStoreTheme.h"
#include "protocol/model/stores/PlxUserStoreBasketItem.h"
#include "protocol/model/stores/PlxUserStoreItem.h"
#include "protocol/model/templates/PlxItem.h"

namespace pelluna {

void PlxCurrency::Fields(Wire& wire) {
  PlxAssetContainer::Fields(wire);
  wire(statsTypeId, isDefault);
}

void PlxMembershipSubscription::Fields(Wire& wire) {
  PlxAssetContainer::Fields(wire);
  wire(sku, duration);
}

void PlxPlayerAuditAtom::Fields(Wire& wire) {
  wire(playerID, partnerPlayerID, auditActionID, objectID, dbObjectType, price, currencyID, balance, source,
       inventoryAddition, delta);
}

void PlxStoreItemBundle::Fields(Wire& wire) {
  PlxRuleContainer::Fields(wire);
  wire(storeItemIDs);
}

void PlxStoreTheme::Fields(Wire& wire) {
  PlxRuleContainer::Fields(wire);
  wire(name, parentStoreThemeId, ordinal);
}

void PlxUserStoreBasketItem::Fields(Wire& wire) { wire(inventoryID, price); }

void PlxUserStoreItem::Fields(Wire& wire) {
  wire(playerContainerID, playerID, inventoryID, item, price, storeTheme, shard);
}

}  // namespace pelluna
