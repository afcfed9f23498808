/*
 * Lists what the quest-closing request and its answer hand to the Wire, and includes the award
 * types in full because the header only forward-declares them.
 */
#include "protocol/messages/commands/quests/PlxCloseQuestSvc.h"

#include "protocol/codec/Wire.h"
#include "protocol/model/awards/PlxGiftBox.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"

namespace pelluna {

void PlxCloseQuestSvcResponse::Fields(Wire& wire) { wire(playerQuestState, giftBox, awardSet); }

void PlxCloseQuestSvc::PlxRequest::Fields(Wire& wire) { wire(playerQuestId, questId, locationId); }

}  // namespace pelluna
