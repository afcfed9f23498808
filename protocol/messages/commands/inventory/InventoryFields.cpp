// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/messages/commands/inventory/PlxAttachAndPlaceItemSvc.h"
#include "protocol/messages/commands/inventory/PlxAttachItemsSvc.h"
#include "protocol/messages/commands/inventory/PlxAttachSingleItemSvc.h"
#include "protocol/messages/commands/inventory/PlxChangePlayerItemParentSvc.h"
#include "protocol/messages/commands/inventory/PlxChangePlayerItemStateSvc.h"
#include "protocol/messages/commands/inventory/PlxConsumeInventoryItemSvc.h"
#include "protocol/messages/commands/inventory/PlxContributeCompetitionItemSvc.h"
#include "protocol/messages/commands/inventory/PlxContributeItemSvc.h"
#include "protocol/messages/commands/inventory/PlxDetachItemsSvc.h"
#include "protocol/messages/commands/inventory/PlxHarvestPlayerItemSvc.h"
#include "protocol/messages/commands/inventory/PlxItemChildrenRequest.h"
#include "protocol/messages/commands/inventory/PlxItemInteractionSvc.h"
#include "protocol/messages/commands/inventory/PlxListItemByPlayerSvc.h"
#include "protocol/messages/commands/inventory/PlxListItemsByContainerIDSvc.h"
#include "protocol/messages/commands/inventory/PlxLockHomeSvc.h"
#include "protocol/messages/commands/inventory/PlxManageHomeInvitationsSvc.h"
#include "protocol/messages/commands/inventory/PlxManageSynchronizedObjectsSvc.h"
#include "protocol/messages/commands/inventory/PlxMoveInventoryItemSvc.h"
#include "protocol/messages/commands/inventory/PlxPlaceYardItemSvc.h"
#include "protocol/messages/commands/inventory/PlxPlantPlayerItemSvc.h"
#include "protocol/messages/commands/inventory/PlxRemoveYardItemSvc.h"
#include "protocol/messages/commands/inventory/PlxSetPlayerAcceptVisitorsSvc.h"
#include "protocol/messages/commands/inventory/PlxSetPlayerTradingAllowedSvc.h"
#include "protocol/messages/commands/inventory/PlxSwapInventoryItemsSvc.h"
#include "protocol/messages/commands/inventory/PlxUpdateHomeThemeSvc.h"
#include "protocol/messages/commands/villages/PlxNpcItem.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"
#include "protocol/model/geometry/PlxInventoryPosition.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/stores/PlxUserStoreItem.h"
#include "protocol/model/world/PlxSynchronizableObject.h"

namespace pelluna {

// Each Fields in this file hands the record's own members to the wire in one call, in the order
// the header declares them, and calls no base Fields. A member left out of the call would not
// reach the wire, even if a constructor sets it.
void PlxAttachAndPlaceItemSvc::PlxRequest::Fields(Wire& wire) {
  wire(parentID, inventoryID, slotID, inventoryPosition, playerMazeID, playerMazePiecesID, ordinal, action,
       dynamicAttributes);
}

// The reply carries a PlxPlayerItem record, while the request names its items by id.
void PlxAttachAndPlaceItemSvc::PlxResponse::Fields(Wire& wire) { wire(playerItem); }

void PlxAttachSingleItemSvc::PlxRequest::Fields(Wire& wire) { wire(parentID, childItem, ordinal); }

// The first three fields match the request's; ordinalUpd follows them and exists in the response
// alone.
void PlxAttachSingleItemSvc::PlxResponse::Fields(Wire& wire) { wire(parentID, childItem, ordinal, ordinalUpd); }

// Request and response have the same one-field layout: a PlxPlayerItem goes out and one comes
// back.
void PlxChangePlayerItemParentSvc::PlxRequest::Fields(Wire& wire) { wire(playerItem); }

void PlxChangePlayerItemParentSvc::PlxResponse::Fields(Wire& wire) { wire(playerItem); }

// itemState is passed as a plain int, with no check against the state constants in the header.
void PlxChangePlayerItemStateSvc::PlxRequest::Fields(Wire& wire) { wire(inventoryID, itemState); }

void PlxChangePlayerItemStateSvc::PlxResponse::Fields(Wire& wire) { wire(playerItem); }

void PlxConsumeInventoryItemSvc::PlxRequest::Fields(Wire& wire) { wire(inventoryID); }

void PlxConsumeInventoryItemSvc::PlxResponse::Fields(Wire& wire) { wire(isConsumed); }

// Same layout as PlxContributeItemSvc's request; the message type tells the two apart.
void PlxContributeCompetitionItemSvc::PlxRequest::Fields(Wire& wire) { wire(playerQuestID, playerItemsMap); }

// Shares its field name with the request, but pairs ids with booleans instead of ints.
void PlxContributeCompetitionItemSvc::PlxResponse::Fields(Wire& wire) { wire(playerItemsMap); }

// The response of this service adds no fields, so it has no list here.
void PlxContributeItemSvc::PlxRequest::Fields(Wire& wire) { wire(playerQuestID, playerItemsMap); }

void PlxHarvestPlayerItemSvc::PlxRequest::Fields(Wire& wire) { wire(inventoryID, isQuickHarvest); }

// The flag comes first, then the item and the awards. Nothing here ties the flag to whether the
// other two are filled.
void PlxHarvestPlayerItemSvc::PlxResponse::Fields(Wire& wire) { wire(isHarvested, playerItem, questAwardElements); }

// Serves both PlxAttachItemsSvc and PlxDetachItemsSvc, whose requests derive from this record and
// do not override Fields, so a change here alters both messages.
void PlxItemChildrenRequest::Fields(Wire& wire) { wire(parentID, childItems); }

void PlxItemInteractionSvc::PlxRequest::Fields(Wire& wire) { wire(ownerID, interactObjectID, deltaState); }

void PlxItemInteractionSvc::PlxResponse::Fields(Wire& wire) { wire(npcItem); }

void PlxListItemByPlayerSvc::PlxRequest::Fields(Wire& wire) { wire(playerID, playerContainerID); }

void PlxListItemByPlayerSvc::PlxResponse::Fields(Wire& wire) { wire(userStoreItems); }

// Takes the container id alone, where PlxListItemByPlayerSvc puts a player id before it. The two
// responses have the same layout.
void PlxListItemsByContainerIDSvc::PlxRequest::Fields(Wire& wire) { wire(playerContainerID); }

void PlxListItemsByContainerIDSvc::PlxResponse::Fields(Wire& wire) { wire(userStoreItems); }

// Both fields are bools, so the compiler would not notice if their order changed.
void PlxLockHomeSvc::PlxRequest::Fields(Wire& wire) { wire(flag, evict); }

void PlxLockHomeSvc::PlxResponse::Fields(Wire& wire) { wire(status); }

// The list of ids comes first, then the three flags, which are bools and so could trade places
// without a compile error.
void PlxManageHomeInvitationsSvc::PlxRequest::Fields(Wire& wire) {
  wire(playerIDs, isInviteOrAccept, isHost, permanent);
}

// action goes last, as an int16_t, after the ids and the objects it applies to.
void PlxManageSynchronizedObjectsSvc::PlxRequest::Fields(Wire& wire) {
  wire(playerQuestID, questID, locationID, synchObjects, action);
}

// Carries the objects but not the action, so the response's own fields do not tell which action it
// answers.
void PlxManageSynchronizedObjectsSvc::PlxResponse::Fields(Wire& wire) { wire(synchObjects); }

// destType and ordinal are optionals and are passed even when empty, so it is the wire that deals
// with an absent value.
void PlxMoveInventoryItemSvc::PlxRequest::Fields(Wire& wire) {
  wire(targetInventoryID, destination, destType, ordinal);
}

void PlxMoveInventoryItemSvc::PlxResponse::Fields(Wire& wire) { wire(isSuccessful); }

// rotation is a field of its own here, separate from objPosition.
void PlxPlaceYardItemSvc::PlxRequest::Fields(Wire& wire) {
  wire(inventoryID, slotID, rotation, objPosition, dynamicAttributes);
}

void PlxPlaceYardItemSvc::PlxResponse::Fields(Wire& wire) { wire(isUpdated); }

void PlxPlantPlayerItemSvc::PlxRequest::Fields(Wire& wire) { wire(inventoryID); }

// Laid out like the harvest response without the awards: a flag, then the item.
void PlxPlantPlayerItemSvc::PlxResponse::Fields(Wire& wire) { wire(isPlanted, playerItem); }

void PlxRemoveYardItemSvc::PlxRequest::Fields(Wire& wire) { wire(inventoryID); }

void PlxRemoveYardItemSvc::PlxResponse::Fields(Wire& wire) { wire(isUpdated); }

// The field list holds no player id, so the request's own fields do not say whose setting changes.
void PlxSetPlayerAcceptVisitorsSvc::PlxRequest::Fields(Wire& wire) { wire(acceptVisitors); }

void PlxSetPlayerTradingAllowedSvc::PlxRequest::Fields(Wire& wire) { wire(allowTrading); }

// Both ids have the same type, so changing their order here would compile unnoticed.
void PlxSwapInventoryItemsSvc::PlxRequest::Fields(Wire& wire) { wire(inventoryID1, inventoryID2); }

void PlxSwapInventoryItemsSvc::PlxResponse::Fields(Wire& wire) { wire(isSuccessful); }

void PlxUpdateHomeThemeSvc::PlxRequest::Fields(Wire& wire) { wire(homeThemeId); }

}  // namespace pelluna
