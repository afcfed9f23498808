// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/messages/commands/villages/PlxNpcItem.h"
#include "protocol/messages/commands/villages/PlxNpcRelationship.h"
#include "protocol/messages/commands/villages/PlxNpcRelationshipLevel.h"
#include "protocol/messages/queries/npcs/PlxGetAllNpcsSvc.h"
#include "protocol/messages/queries/npcs/PlxGetNpcGiftsSvc.h"
#include "protocol/messages/queries/npcs/PlxGetNpcItemsSvc.h"
#include "protocol/messages/queries/npcs/PlxGetNpcRelationshipLevelsSvc.h"
#include "protocol/messages/queries/npcs/PlxGetNpcRelationshipsSvc.h"
#include "protocol/messages/queries/npcs/PlxGetNpcWithMostRelationshipSvc.h"
#include "protocol/messages/queries/npcs/PlxGetNpcsByChildHierarchiesSvc.h"
#include "protocol/messages/queries/npcs/PlxGetNpcsSvc.h"
#include "protocol/messages/queries/npcs/PlxGetNpcsWithQuestOfferSvc.h"
#include "protocol/messages/queries/npcs/PlxGetOtherPlayerNpcRelationshipsSvc.h"
#include "protocol/messages/queries/npcs/PlxGetPlayerNpcsSvc.h"
#include "protocol/messages/queries/npcs/PlxGetRecentNpcInteractionsSvc.h"
#include "protocol/messages/queries/npcs/PlxNpcsRequest.h"
#include "protocol/model/awards/PlxPlayerGift.h"
#include "protocol/model/world/PlxNPC.h"
#include "protocol/model/world/PlxPlayerNpcInteractionHistory.h"

namespace pelluna {

// The call names the record's members one by one, so a member added in the header needs an entry
// in the matching call here, or that call does not pass it to wire.
void PlxGetAllNpcsSvc::PlxResponse::Fields(Wire& wire) { wire(npcs); }

void PlxGetNpcGiftsSvc::PlxRequest::Fields(Wire& wire) { wire(npcID); }

// Both lists hold PlxPlayerGift references, so the compiler would not notice giftsAdded and
// giftsSent being swapped.
void PlxGetNpcGiftsSvc::PlxResponse::Fields(Wire& wire) { wire(giftsAdded, giftsSent); }

void PlxGetNpcItemsSvc::PlxRequest::Fields(Wire& wire) { wire(npcID); }

// The single reference goes first and the list second, in the order the header declares them.
void PlxGetNpcItemsSvc::PlxResponse::Fields(Wire& wire) { wire(npc, npcItems); }

void PlxGetNpcRelationshipLevelsSvc::PlxResponse::Fields(Wire& wire) { wire(npcRelationshipLevels); }

void PlxGetNpcRelationshipsSvc::PlxRequest::Fields(Wire& wire) { wire(zoneID); }

void PlxGetNpcRelationshipsSvc::PlxResponse::Fields(Wire& wire) { wire(relationships); }

void PlxGetNpcWithMostRelationshipSvc::PlxResponse::Fields(Wire& wire) { wire(npcWithMostRelationship); }

void PlxGetNpcsByChildHierarchiesSvc::PlxRequest::Fields(Wire& wire) { wire(childHierarchies); }

void PlxGetNpcsByChildHierarchiesSvc::PlxResponse::Fields(Wire& wire) { wire(npcs); }

// The request of this service has no definition of its own, because it inherits the one of
// PlxNpcsRequest at the end of this file.
void PlxGetNpcsSvc::PlxResponse::Fields(Wire& wire) { wire(npcs); }

void PlxGetNpcsWithQuestOfferSvc::PlxResponse::Fields(Wire& wire) { wire(npcs); }

// Two ids of one type: the player goes before the zone, as in the constructor.
void PlxGetOtherPlayerNpcRelationshipsSvc::PlxRequest::Fields(Wire& wire) { wire(playerID, zoneID); }

void PlxGetOtherPlayerNpcRelationshipsSvc::PlxResponse::Fields(Wire& wire) { wire(relationships); }

// Passes the same two ids in the same order as PlxGetOtherPlayerNpcRelationshipsSvc, but is
// answered with PlxNPC references.
void PlxGetPlayerNpcsSvc::PlxRequest::Fields(Wire& wire) { wire(playerID, zoneID); }

void PlxGetPlayerNpcsSvc::PlxResponse::Fields(Wire& wire) { wire(npcs); }

// The list goes before the limit: a request built from the types 3 and 5 and the limit 10 passes
// that list, then 10.
void PlxGetRecentNpcInteractionsSvc::PlxRequest::Fields(Wire& wire) { wire(objectTypeIDs, limit); }

void PlxGetRecentNpcInteractionsSvc::PlxResponse::Fields(Wire& wire) { wire(playerNpcInteractionHistories); }

// Also runs for PlxGetNpcsSvc's request, which derives from this body and does not override
// Fields, so a change here alters that message too.
void PlxNpcsRequest::Fields(Wire& wire) { wire(npcIDs, filterByPlayer); }

}  // namespace pelluna
