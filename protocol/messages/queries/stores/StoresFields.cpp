// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/messages/commands/crafting/PlxCraftableType.h"
#include "protocol/messages/commands/games/PlxSlot.h"
#include "protocol/messages/queries/stores/PlxGetAllCraftableItemsSvc.h"
#include "protocol/messages/queries/stores/PlxGetAllFeaturedItemsSvc.h"
#include "protocol/messages/queries/stores/PlxGetAllStoreItemsSvc.h"
#include "protocol/messages/queries/stores/PlxGetAllStoreThemesSvc.h"
#include "protocol/messages/queries/stores/PlxGetAllUserStoreItemsSvc.h"
#include "protocol/messages/queries/stores/PlxGetBuyBackStoreItemsSvc.h"
#include "protocol/messages/queries/stores/PlxGetComposedItemSvc.h"
#include "protocol/messages/queries/stores/PlxGetCraftableItemByIdSvc.h"
#include "protocol/messages/queries/stores/PlxGetCraftableItemsSvc.h"
#include "protocol/messages/queries/stores/PlxGetCraftableTypesSvc.h"
#include "protocol/messages/queries/stores/PlxGetCurrenciesSvc.h"
#include "protocol/messages/queries/stores/PlxGetDecoratedUserStoreItemsSvc.h"
#include "protocol/messages/queries/stores/PlxGetFeaturedItemsSvc.h"
#include "protocol/messages/queries/stores/PlxGetSlotsSvc.h"
#include "protocol/messages/queries/stores/PlxGetStoreItemsSvc.h"
#include "protocol/messages/queries/stores/PlxGetStoreThemesSvc.h"
#include "protocol/model/items/PlxComposedItem.h"
#include "protocol/model/items/PlxCraftableItem.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/stores/PlxCurrency.h"
#include "protocol/model/stores/PlxStoreItem.h"
#include "protocol/model/stores/PlxStoreTheme.h"
#include "protocol/model/stores/PlxUserStoreItem.h"

namespace pelluna {

// The wire sees values without names, so the order of the arguments is what tells the fields
// apart. The calls whose requests add no fields, such as this one, have a definition for the
// response alone.
void PlxGetAllCraftableItemsSvc::PlxResponse::Fields(Wire& wire) { wire(craftedItems); }

void PlxGetAllFeaturedItemsSvc::PlxRequest::Fields(Wire& wire) { wire(storeID); }

void PlxGetAllFeaturedItemsSvc::PlxResponse::Fields(Wire& wire) { wire(storeItems); }

void PlxGetAllStoreItemsSvc::PlxRequest::Fields(Wire& wire) {
  // The first four fields match those of PlxGetStoreItemsSvc, and the two extra names follow them.
  // The last three are all strings, so a swap among them would compile and only show in the data.
  wire(storeID, categoryID, flags, completionEventName, storeItemName, itemName);
}

void PlxGetAllStoreItemsSvc::PlxResponse::Fields(Wire& wire) { wire(storeItems); }

void PlxGetAllStoreThemesSvc::PlxRequest::Fields(Wire& wire) { wire(storeID); }

void PlxGetAllStoreThemesSvc::PlxResponse::Fields(Wire& wire) { wire(storeThemes); }

void PlxGetAllUserStoreItemsSvc::PlxRequest::Fields(Wire& wire) {
  // page comes before pageSize, and both are ints, so the types do not guard their order.
  wire(categoryIDs, themeIDs, page, pageSize, sortByPrice);
}

// The list goes first and the three ints after it. They share a type, so their order here is what
// keeps the page number, the page count and the total apart.
void PlxGetAllUserStoreItemsSvc::PlxResponse::Fields(Wire& wire) { wire(userStoreItems, page, pageCount, totalCount); }

// The store id goes before the list, in the order of the header.
void PlxGetBuyBackStoreItemsSvc::PlxRequest::Fields(Wire& wire) { wire(storeID, itemIDs); }

void PlxGetBuyBackStoreItemsSvc::PlxResponse::Fields(Wire& wire) { wire(storeItems); }

// object_id goes first and the friend second, as in the constructor.
void PlxGetComposedItemSvc::PlxRequest::Fields(Wire& wire) { wire(object_id, friendPlayerID); }

void PlxGetComposedItemSvc::PlxResponse::Fields(Wire& wire) { wire(composedItem); }

void PlxGetCraftableItemByIdSvc::PlxRequest::Fields(Wire& wire) { wire(craftedItemID); }

// Hands over a single reference, where the response of PlxGetCraftableItemsSvc hands over a list
// of the same element type.
void PlxGetCraftableItemByIdSvc::PlxResponse::Fields(Wire& wire) { wire(craftedItem); }

void PlxGetCraftableItemsSvc::PlxRequest::Fields(Wire& wire) { wire(craftedTypeID); }

void PlxGetCraftableItemsSvc::PlxResponse::Fields(Wire& wire) { wire(craftedItems); }

// PlxCraftableType and PlxSlot are defined under the commands folders, which is why this source
// includes two headers from there.
void PlxGetCraftableTypesSvc::PlxResponse::Fields(Wire& wire) { wire(craftedTypes); }

void PlxGetCurrenciesSvc::PlxResponse::Fields(Wire& wire) { wire(currencies); }

// The container goes before the player; both are PlxOIDs.
void PlxGetDecoratedUserStoreItemsSvc::PlxRequest::Fields(Wire& wire) { wire(playerContainerID, playerID); }

void PlxGetDecoratedUserStoreItemsSvc::PlxResponse::Fields(Wire& wire) { wire(decoratedItems); }

void PlxGetFeaturedItemsSvc::PlxRequest::Fields(Wire& wire) { wire(storeID, getAll); }

void PlxGetFeaturedItemsSvc::PlxResponse::Fields(Wire& wire) { wire(storeItems); }

void PlxGetSlotsSvc::PlxResponse::Fields(Wire& wire) { wire(slots); }

// Passes flags as a plain int, so the wire knows nothing of the flag type behind it.
void PlxGetStoreItemsSvc::PlxRequest::Fields(Wire& wire) { wire(storeID, categoryID, flags, completionEventName); }

void PlxGetStoreItemsSvc::PlxResponse::Fields(Wire& wire) { wire(storeItems); }

void PlxGetStoreThemesSvc::PlxRequest::Fields(Wire& wire) { wire(storeID); }

void PlxGetStoreThemesSvc::PlxResponse::Fields(Wire& wire) { wire(storeThemes); }

}  // namespace pelluna
