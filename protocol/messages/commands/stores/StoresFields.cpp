// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/messages/commands/stores/PlxAddUserStoreItemsSvc.h"
#include "protocol/messages/commands/stores/PlxDecorateUserStoreSvc.h"
#include "protocol/messages/commands/stores/PlxFindStoreByStoreItemIDSvc.h"
#include "protocol/messages/commands/stores/PlxListStoreCategoriesSvc.h"
#include "protocol/messages/commands/stores/PlxListStoreInventoryItemsSvc.h"
#include "protocol/messages/commands/stores/PlxListStoreInventorySvc.h"
#include "protocol/messages/commands/stores/PlxListStoresSvc.h"
#include "protocol/messages/commands/stores/PlxPurchaseItemsSvc.h"
#include "protocol/messages/commands/stores/PlxPurchaseQuestSvc.h"
#include "protocol/messages/commands/stores/PlxPurchaseUnlockSvc.h"
#include "protocol/messages/commands/stores/PlxPurchaseUserStoreItemsSvc.h"
#include "protocol/messages/commands/stores/PlxRedeemUserStoreSalesSvc.h"
#include "protocol/messages/commands/stores/PlxRemoveUserStoreItemsSvc.h"
#include "protocol/messages/commands/stores/PlxSearchUserStoreItemsSvc.h"
#include "protocol/messages/commands/stores/PlxSellItemInfoSvc.h"
#include "protocol/messages/commands/stores/PlxSellItemSvc.h"
#include "protocol/messages/commands/stores/PlxStore.h"
#include "protocol/messages/commands/stores/PlxStoreInfoSvc.h"
#include "protocol/messages/commands/stores/PlxUndecorateUserStoreSvc.h"
#include "protocol/messages/commands/stores/PlxUpdateUserStoreItemsSvc.h"
#include "protocol/messages/commands/stores/PlxUserStoreDecorRequest.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/homes/PlxPlayerBuildObject.h"
#include "protocol/model/homes/PlxPlayerMaze.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayerStats.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/stores/PlxPlayerAuditAtom.h"
#include "protocol/model/stores/PlxStoreItem.h"
#include "protocol/model/stores/PlxUserStoreBasketItem.h"
#include "protocol/model/stores/PlxUserStoreItem.h"
#include "protocol/model/templates/PlxItemCategory.h"

namespace pelluna {

// Members are passed by position, in the order that the header declares them. A field added to a
// record must be added to its list here as well, or the codec is not handed it.
void PlxAddUserStoreItemsSvc::PlxRequest::Fields(Wire& wire) { wire(playerID, userStoreItems); }

void PlxAddUserStoreItemsSvc::PlxResponse::Fields(Wire& wire) { wire(inventoryID); }

void PlxFindStoreByStoreItemIDSvc::PlxRequest::Fields(Wire& wire) { wire(storeItemID); }

void PlxFindStoreByStoreItemIDSvc::PlxResponse::Fields(Wire& wire) { wire(storeID); }

void PlxListStoreCategoriesSvc::PlxRequest::Fields(Wire& wire) { wire(storeID); }

// The header only forward-declares PlxItemCategory; the include above supplies the full type to
// the field writer.
void PlxListStoreCategoriesSvc::PlxResponse::Fields(Wire& wire) { wire(categories); }

// The category id is all that sets this body apart from the PlxListStoreInventorySvc request,
// which passes the store id alone.
void PlxListStoreInventoryItemsSvc::PlxRequest::Fields(Wire& wire) { wire(storeID, categoryID); }

void PlxListStoreInventoryItemsSvc::PlxResponse::Fields(Wire& wire) { wire(storeItems); }

void PlxListStoreInventorySvc::PlxRequest::Fields(Wire& wire) { wire(storeID); }

void PlxListStoreInventorySvc::PlxResponse::Fields(Wire& wire) { wire(storeItems); }

// Zone before character, as in PlxStore, where zoneId also precedes npcId.
void PlxListStoresSvc::PlxRequest::Fields(Wire& wire) { wire(zoneID, npcID); }

void PlxListStoresSvc::PlxResponse::Fields(Wire& wire) { wire(stores); }

// The store and its offers come first; the two buyback ids are passed in any case, so a plain
// purchase has the same four fields as a sale.
void PlxPurchaseItemsSvc::PlxRequest::Fields(Wire& wire) {
  wire(storeID, items, buybackFromContainerID, buybackFromContainerTypeID);
}

// Neighbouring lists often share an element type, so a swap between returned and purchased
// compiles and turns goods taken back into goods bought. Take care with the avatars, where
// purchased comes first, while items, build objects and quest objects start with returned.
void PlxPurchaseItemsSvc::PlxResponse::Fields(Wire& wire) {
  wire(purchaseResponse, returnedPlayerItems, purchasedPlayerItems, returnedPlayerBuildObjects,
       purchasedPlayerBuildObjects, purchasedPlayerMazes, purchasedPlayerAvatars, returnedPlayerAvatars,
       processedStoreItems, avatarAdoptionItems, returnedPlayerQuestItems, purchasedPlayerQuestItems);
}

void PlxPurchaseQuestSvc::PlxRequest::Fields(Wire& wire) {
  wire(playerQuestID, collectableID, quantity, completePurchase);
}

// The flag comes first, and cost is passed even when it is false.
void PlxPurchaseQuestSvc::PlxResponse::Fields(Wire& wire) { wire(isSuccessful, cost); }

void PlxPurchaseUnlockSvc::PlxRequest::Fields(Wire& wire) { wire(templateId, completionEventName); }

void PlxPurchaseUnlockSvc::PlxResponse::Fields(Wire& wire) { wire(newValues); }

void PlxPurchaseUserStoreItemsSvc::PlxRequest::Fields(Wire& wire) { wire(basket, playerID, playerContainerID); }

// Same four fields in the same order as the answer of PlxSearchUserStoreItemsSvc, so a change to
// the paging has to be made in both lists.
void PlxPurchaseUserStoreItemsSvc::PlxResponse::Fields(Wire& wire) { wire(results, page, pageCount, totalCount); }

void PlxRedeemUserStoreSalesSvc::PlxRequest::Fields(Wire& wire) { wire(playerContainerID); }

// Both values are int, so the order alone keeps the store's balance apart from the money balance.
void PlxRedeemUserStoreSalesSvc::PlxResponse::Fields(Wire& wire) { wire(storeBalance, moneyBalance); }

// The list of inventory ids sits between two single ids: the player comes before it and the
// container after it.
void PlxRemoveUserStoreItemsSvc::PlxRequest::Fields(Wire& wire) { wire(playerID, inventoryIDs, playerContainerID); }

// The four ints go out as given, with no range check or reordering here: page 2, size 20 and
// prices 5 to 50 pass as 2, 20, 5, 50.
void PlxSearchUserStoreItemsSvc::PlxRequest::Fields(Wire& wire) {
  wire(itemID, page, pageSize, priceMin, priceMax, categoryIDs, fastSearch);
}

void PlxSearchUserStoreItemsSvc::PlxResponse::Fields(Wire& wire) { wire(results, page, pageCount, totalCount); }

void PlxSellItemInfoSvc::PlxRequest::Fields(Wire& wire) { wire(storeID, itemID); }

void PlxSellItemInfoSvc::PlxResponse::Fields(Wire& wire) { wire(storeItem, sellResponse); }

// The elements are PlxOIDIntPair records, each tying an item's id to its quantity, so the list
// needs no second one for the counts.
void PlxSellItemSvc::PlxRequest::Fields(Wire& wire) { wire(playerItemsMap); }

void PlxSellItemSvc::PlxResponse::Fields(Wire& wire) { wire(sellPrice); }

// The base's fields go first. This override hides the base's version, so without the explicit call
// the PlxRuleContainer part of a store would be left out, and calling it later would shift the
// order.
void PlxStore::Fields(Wire& wire) {
  PlxRuleContainer::Fields(wire);
  // createDate is passed as the optional itself, set or not, so the fields after it keep their
  // positions in the call.
  wire(createDate, zoneId, npcId, spawnPoint, isWallet, allowFree, isDynamic);
}

void PlxStoreInfoSvc::PlxRequest::Fields(Wire& wire) { wire(playerContainerID); }

// balance is passed as an optional, which lets the codec tell a missing balance from 0. The four
// audit lists after it have one type and depend on this order.
void PlxStoreInfoSvc::PlxResponse::Fields(Wire& wire) {
  wire(userStoreItems, balance, inventoryToStore, storeToInventory, sellInventory, buyInventory);
}

void PlxUpdateUserStoreItemsSvc::PlxRequest::Fields(Wire& wire) { wire(userStoreItems); }

// status comes first, unlike in the answer of PlxAddUserStoreItemsSvc, which passes inventoryID
// alone.
void PlxUpdateUserStoreItemsSvc::PlxResponse::Fields(Wire& wire) { wire(status, inventoryID); }

// Also runs for the request of PlxUndecorateUserStoreSvc, which derives from this record and
// declares no Fields of its own, so a field added here changes that call's body too.
void PlxUserStoreDecorRequest::Fields(Wire& wire) { wire(playerContainerID, inventoryIDs); }

}  // namespace pelluna
