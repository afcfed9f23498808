/*
 * Lists the fields of the quest item message, for its request and for its answer.
 */
#include "protocol/messages/commands/quests/PlxAddQuestItemSvc.h"

#include "protocol/codec/Wire.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"
#include "protocol/model/geometry/PlxObjectPosition.h"
#include "protocol/model/players/PlxEncryptedString.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"

namespace pelluna {

void PlxAddQuestItemSvc::PlxRequest::Fields(Wire& wire) {
  // Four identifying values come before count; the placement values and returnRewards follow it.
  wire(playerQuestId, questId, itemInstanceID, itemId, count, spawnPoint, objectPosition, ordinal, placedNpcId,
       returnRewards);
}

// The answer is a type outside the message struct, as with PlxAcceptQuestSvcResponse.
void PlxAddQuestItemSvcResponse::Fields(Wire& wire) { wire(questInventory, questAwardElements); }

}  // namespace pelluna
