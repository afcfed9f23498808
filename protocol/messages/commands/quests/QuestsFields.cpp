// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/messages/commands/quests/PlxAbandonQuestSvc.h"
#include "protocol/messages/commands/quests/PlxAcceptEventSvc.h"
#include "protocol/messages/commands/quests/PlxAcceptQuestInviteSvc.h"
#include "protocol/messages/commands/quests/PlxAcceptQuestSvc.h"
#include "protocol/messages/commands/quests/PlxAcceptQuestTransactionSvc.h"
#include "protocol/messages/commands/quests/PlxAddEventSvc.h"
#include "protocol/messages/commands/quests/PlxCreatePlayerMissionSvc.h"
#include "protocol/messages/commands/quests/PlxCreateQuestGameSvc.h"
#include "protocol/messages/commands/quests/PlxCreateQuestSvc.h"
#include "protocol/messages/commands/quests/PlxDebugCreateQuestSvc.h"
#include "protocol/messages/commands/quests/PlxDeclineQuestInviteSvc.h"
#include "protocol/messages/commands/quests/PlxFinalizeQuestTransactionSvc.h"
#include "protocol/messages/commands/quests/PlxJoinQuestSvc.h"
#include "protocol/messages/commands/quests/PlxListQuestSpawnIDsSvc.h"
#include "protocol/messages/commands/quests/PlxManageStatefulSubscriptionSvc.h"
#include "protocol/messages/commands/quests/PlxRejectEventSvc.h"
#include "protocol/messages/commands/quests/PlxRejectQuestSvc.h"
#include "protocol/messages/commands/quests/PlxRemoveQuestInviteSvc.h"
#include "protocol/messages/commands/quests/PlxRequestEventSvc.h"
#include "protocol/messages/commands/quests/PlxSendQuestInviteSvc.h"
#include "protocol/messages/commands/quests/PlxStartQuestSvc.h"
#include "protocol/messages/commands/quests/PlxUpdateQuestItemSvc.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"
#include "protocol/model/players/PlxEncryptedString.h"
#include "protocol/model/quests/PlxPlayerQuest.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/quests/PlxQuest.h"
#include "protocol/model/quests/PlxSpawnedItem.h"
#include "protocol/model/templates/PlxItem.h"

namespace pelluna {

// A member reaches the Wire only if it is named in its record's list, so a field added to a header
// has to be added here too.
void PlxAbandonQuestSvc::PlxRequest::Fields(Wire& wire) { wire(playerQuestID, questID, locationID, isFailed); }

void PlxAbandonQuestSvc::PlxResponse::Fields(Wire& wire) { wire(isAbandoned); }

void PlxAcceptEventSvc::PlxRequest::Fields(Wire& wire) { wire(playerEventID); }

void PlxAcceptEventSvc::PlxResponse::Fields(Wire& wire) { wire(isAccepted); }

void PlxAcceptQuestInviteSvc::PlxRequest::Fields(Wire& wire) { wire(playerQuestInviteID); }

// The answer type stands outside PlxAcceptQuestSvc, which is why its name is not qualified by the
// service as the request's is below.
void PlxAcceptQuestSvcResponse::Fields(Wire& wire) { wire(isAccepted, canStart, canPlay, joinedPlayers); }

// Begins with the same three ids as the abandon request and differs in the last field, asOwner in
// place of isFailed.
void PlxAcceptQuestSvc::PlxRequest::Fields(Wire& wire) { wire(playerQuestID, questID, locationID, asOwner); }

// Shares its first four fields with PlxFinalizeQuestTransactionSvc and adds revert at the end, so
// a change to the common part probably concerns both lists.
void PlxAcceptQuestTransactionSvc::PlxRequest::Fields(Wire& wire) {
  wire(playerQuestID, questID, locationID, transactionType, revert);
}

// The longest list in this folder's file: the event and its objects come first, then the context
// ids and attributes, and last the options on rewards, count and broadcast.
void PlxAddEventSvc::PlxRequest::Fields(Wire& wire) {
  wire(eventID, eventObjectID, targetObjectID, targetObjectTemplateID, contextIDs, dynamicAttributes, returnRewards,
       count, broadcast);
}

// The award elements are Refs to a type that the full header above defines.
void PlxAddEventSvc::PlxResponse::Fields(Wire& wire) { wire(playerEventID, questAwardElements); }

void PlxCreatePlayerMissionSvc::PlxRequest::Fields(Wire& wire) { wire(missionID); }

// The single mission goes ahead of the list of its steps, as in the header.
void PlxCreatePlayerMissionSvc::PlxResponse::Fields(Wire& wire) { wire(playerMission, playerMissionSteps); }

void PlxCreateQuestGameSvc::PlxRequest::Fields(Wire& wire) { wire(questID, parentPlayerQuestId); }

void PlxCreateQuestGameSvc::PlxResponse::Fields(Wire& wire) { wire(playerQuest); }

// Defined on the free-standing answer type; PlxCreateQuestSvc::PlxResponse is an alias of it, so
// this one list serves both names.
void PlxCreateQuestSvcResponse::Fields(Wire& wire) { wire(playerQuest, isLocation, parentLocationId); }

// endState is handed over as the optional itself, not as its value, so an empty one needs no
// special case here.
void PlxCreateQuestSvc::PlxRequest::Fields(Wire& wire) {
  wire(questID, parentInstaceID, endState, playerAvatarID, asOwner, sortType);
}

void PlxDebugCreateQuestSvc::PlxRequest::Fields(Wire& wire) { wire(questID, parentPlayerQuestID); }

// Mixes three kinds of field in one call, an id, an object Ref and a map, and leaves it to the
// Wire to treat each by its type.
void PlxDebugCreateQuestSvc::PlxResponse::Fields(Wire& wire) { wire(playerQuestId, quest, subQuestMap); }

// Only the request has a list here, because the answer declares no Fields of its own.
void PlxDeclineQuestInviteSvc::PlxRequest::Fields(Wire& wire) { wire(playerQuestID, playerID); }

// Ends at transactionType: unlike the accept request, this one has no revert field.
void PlxFinalizeQuestTransactionSvc::PlxRequest::Fields(Wire& wire) {
  wire(playerQuestID, questID, locationID, transactionType);
}

void PlxJoinQuestSvc::PlxRequest::Fields(Wire& wire) { wire(playerQuestID); }

// Both fields are PlxOID, so a swapped order would still compile; keep it in line with the header.
void PlxJoinQuestSvc::PlxResponse::Fields(Wire& wire) { wire(playerQuestID, playerQuestInviteID); }

void PlxListQuestSpawnIDsSvc::PlxRequest::Fields(Wire& wire) { wire(playerQuestID, questID); }

// spawnIDs passes whole PlxSpawnedItem objects, not just ids.
void PlxListQuestSpawnIDsSvc::PlxResponse::Fields(Wire& wire) { wire(playerQuestID, spawnIDs, items); }

// The player quest goes first and the pet second.
void PlxManageStatefulSubscriptionSvc::PlxRequest::Fields(Wire& wire) { wire(fromID, toID); }

void PlxRejectEventSvc::PlxRequest::Fields(Wire& wire) { wire(playerEventID); }

void PlxRejectEventSvc::PlxResponse::Fields(Wire& wire) { wire(isRejected); }

void PlxRejectQuestSvc::PlxRequest::Fields(Wire& wire) { wire(playerQuestId); }

// One list is the whole request, so an empty list leaves it naming no invites.
void PlxRemoveQuestInviteSvc::PlxRequest::Fields(Wire& wire) { wire(playerQuestInviteIDs); }

// The receivers stand second, between the event and the two object ids.
void PlxRequestEventSvc::PlxRequest::Fields(Wire& wire) {
  wire(eventID, receiverPlayerIDs, eventObjectID, targetObjectID);
}

// The map is passed as one field, with its lists of ids nested inside.
void PlxRequestEventSvc::PlxResponse::Fields(Wire& wire) { wire(playerIDAndPlayerEventIDsMap); }

// Here the list precedes the quest id, while most requests in this file open with an id.
void PlxSendQuestInviteSvc::PlxRequest::Fields(Wire& wire) { wire(inviteePlayerIDs, playerQuestID); }

// Free-standing like the other answers that a header can forward-declare;
// PlxStartQuestSvc::PlxResponse is an alias of it.
void PlxStartQuestSvcResponse::Fields(Wire& wire) { wire(isStarted, spawnedItems, confirmedPlayers, hostPlayerID); }

// Uses the same element type for spawnedItems as the answer above, so a change to PlxSpawnedItem
// affects both directions.
void PlxStartQuestSvc::PlxRequest::Fields(Wire& wire) { wire(playerQuestId, questId, locationId, spawnedItems); }

void PlxUpdateQuestItemSvc::PlxRequest::Fields(Wire& wire) { wire(items); }

// The field is called returnItems here but items in the request, although both lists hold the same
// type.
void PlxUpdateQuestItemSvc::PlxResponse::Fields(Wire& wire) { wire(returnItems); }

}  // namespace pelluna
