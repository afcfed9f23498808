// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/messages/commands/crafting/PlxBraceletCraftableObject.h"
#include "protocol/messages/commands/crafting/PlxCraftBraceletSvc.h"
#include "protocol/messages/commands/crafting/PlxCraftItemByCraftableItemIdSvc.h"
#include "protocol/messages/commands/crafting/PlxCraftItemByItemsSvc.h"
#include "protocol/messages/commands/crafting/PlxCraftItemsByCraftableItemIdsSvc.h"
#include "protocol/messages/commands/crafting/PlxCraftableType.h"
#include "protocol/messages/commands/crafting/PlxCreateRecipeSvc.h"
#include "protocol/messages/commands/crafting/PlxEnhanceRecipeSvc.h"
#include "protocol/messages/commands/crafting/PlxRecycleRecipeSvc.h"
#include "protocol/messages/commands/crafting/PlxSaveComposedItemSvc.h"
#include "protocol/messages/commands/crafting/PlxSetBraceletsArmOrderSvc.h"
#include "protocol/messages/commands/crafting/PlxStartCraftingBraceletSvc.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/items/PlxPlayerItem.h"

namespace pelluna {

// The ordinal is optional, so a position of 0 and no position are different things to the codec.
void PlxBraceletCraftableObject::Fields(Wire& wire) { wire(craftableItemID, ordinal); }

// The bracelet goes first as a whole item, followed by the ids that were invalid and those that
// were deleted. The request has no list here because it adds no fields.
void PlxCraftBraceletSvc::PlxResponse::Fields(Wire& wire) {
  wire(braceletCraftedItem, invalidCraftedItemIDs, deletedCraftedItemIDs);
}

void PlxCraftItemByCraftableItemIdSvc::PlxRequest::Fields(Wire& wire) { wire(craftedItemID); }

// The two fields differ in kind: craftedItem refers to a full item, while playerItems is a list of
// bare ids.
void PlxCraftItemByCraftableItemIdSvc::PlxResponse::Fields(Wire& wire) { wire(craftedItem, playerItems); }

void PlxCraftItemByItemsSvc::PlxRequest::Fields(Wire& wire) { wire(itemIDs); }

// Needs the full PlxPlayerItem from the include above, since the service header only declares it.
void PlxCraftItemByItemsSvc::PlxResponse::Fields(Wire& wire) { wire(playerItem); }

void PlxCraftItemsByCraftableItemIdsSvc::PlxRequest::Fields(Wire& wire) { wire(craftedItemIDs); }

// One response can report a mixed outcome: crafted items come along with separate lists for the
// ids that were invalid and the ids that were out of stock.
void PlxCraftItemsByCraftableItemIdsSvc::PlxResponse::Fields(Wire& wire) {
  wire(craftedItems, playerItems, invalidCraftedItemIDs, outOfStockCraftedItemIDs);
}

// Puts the inherited PlxZqObject fields ahead of the name.
void PlxCraftableType::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(name);
}

void PlxCreateRecipeSvc::PlxRequest::Fields(Wire& wire) { wire(questID, items); }

// Answers with a player quest id, as the recycle response does too.
void PlxCreateRecipeSvc::PlxResponse::Fields(Wire& wire) { wire(playerQuestId); }

void PlxEnhanceRecipeSvc::PlxRequest::Fields(Wire& wire) { wire(playerItemID, enhancements); }

void PlxEnhanceRecipeSvc::PlxResponse::Fields(Wire& wire) { wire(playerItem); }

void PlxRecycleRecipeSvc::PlxRequest::Fields(Wire& wire) { wire(itemID); }

void PlxRecycleRecipeSvc::PlxResponse::Fields(Wire& wire) { wire(playerQuestId); }

// The blob and its size are separate fields, and nothing here derives one from the other, so
// whoever fills the request must keep blobSize in step with objectBlob.
void PlxSaveComposedItemSvc::PlxRequest::Fields(Wire& wire) {
  wire(inventoryObjectID, objectName, objectBlob, blobSize, consumedItemList, mimeTypeID, objectTypeID,
       totalStylePoint);
}

// The id of the blob comes before the id of the object.
void PlxSaveComposedItemSvc::PlxResponse::Fields(Wire& wire) { wire(player_object_blob_id, object_id); }

void PlxSetBraceletsArmOrderSvc::PlxRequest::Fields(Wire& wire) { wire(orderedBraceletStems); }

// The bracelet's own recipe goes ahead of the recipes for its attachments.
void PlxStartCraftingBraceletSvc::PlxRequest::Fields(Wire& wire) { wire(braceletRecipeID, attachmentRecipes); }

void PlxStartCraftingBraceletSvc::PlxResponse::Fields(Wire& wire) { wire(gameID); }

}  // namespace pelluna
