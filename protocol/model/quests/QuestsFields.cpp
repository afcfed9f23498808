// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/model/geometry/PlxObjectPosition.h"
#include "protocol/model/quests/PlxPlayerEvent.h"
#include "protocol/model/quests/PlxPlayerQuest.h"
#include "protocol/model/quests/PlxPlayerQuestInvite.h"
#include "protocol/model/quests/PlxQuestItem.h"
#include "protocol/model/quests/PlxQuestState.h"
#include "protocol/model/quests/PlxQuestType.h"
#include "protocol/model/quests/PlxSpawnedItem.h"
#include "protocol/model/templates/PlxItem.h"

namespace pelluna {

// Hands the wire the base record's fields first and this record's own after them, in the order
// listed. The list is written out by hand, so a field added to the class has to be named here too,
// or this method will not pass it on.
void PlxPlayerEvent::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(acceptedDate, rejectedDate, hostPlayer, eventID, senderPlayerID, recieverPlayerID, eventObjectID, senderLevel,
       count, targetObjectID, ruleContext, instanceID, verbID, actionID, dynamicAttributes);
}

void PlxPlayerQuest::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(createDate, acceptedDate, startedDate, expiryDate, completedDate, playerId, ownerId, questState,
       parentPlayerQuestID, questID);
}

void PlxPlayerQuestInvite::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(playerQuestId, inviteDate, blockedDate, isHost, inviteStatusId, hostPlayerId, inviteePlayerId);
}

// Goes through PlxRuleContainer's list rather than straight to PlxZqObject's, because the call
// must name the direct base for that level's fields to be included.
void PlxQuestItem::Fields(Wire& wire) {
  PlxRuleContainer::Fields(wire);
  wire(item);
}

void PlxQuestState::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(v);
}

void PlxQuestType::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(ptag);
}

// Makes no base call, unlike the other lists here, so these five fields are all it passes.
void PlxSpawnedItem::Fields(Wire& wire) { wire(instanceID, itemID, spawnPoint, position, collectedSequence); }

}  // namespace pelluna
