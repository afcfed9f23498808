/*
 * Takes the same pair of ids as PlxCreateQuestGameSvc, but answers with the player quest's id, a
 * PlxQuest object and a map of sub-quests.
 */
#pragma once

#include "core/collections/Map.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxQuest;

/// The client does not send it.
struct PlxDebugCreateQuestSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::DEBUG_CREATE_QUEST;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID questID, PlxOID parentPlayerQuestID)
        : questID(questID), parentPlayerQuestID(parentPlayerQuestID) {}

    PlxOID questID;
    PlxOID parentPlayerQuestID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // Only the id of the player quest comes back, while the quest below is a whole object.
    PlxOID playerQuestId;
    Ref<PlxQuest> quest;
    Map<String, PlxOID> subQuestMap;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
