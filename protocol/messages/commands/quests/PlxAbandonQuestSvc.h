/*
 * Gives up a quest, naming the player's quest, the quest and the location, and gets a flag back.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxAbandonQuestSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::ABANDON_QUEST;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerQuestID, PlxOID questID, PlxOID locationID, bool isFailed)
        : playerQuestID(playerQuestID), questID(questID), locationID(locationID), isFailed(isFailed) {}

    PlxOID playerQuestID;
    PlxOID questID;
    PlxOID locationID;
    // Separates a failed quest from one that is simply dropped; it is false unless the caller sets
    // it.
    bool isFailed = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    bool isAbandoned = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
