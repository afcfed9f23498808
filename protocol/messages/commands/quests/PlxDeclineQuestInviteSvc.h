/*
 * Turns down a quest invite by sending the player quest and the inviting player; the answer adds
 * no fields of its own.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxDeclineQuestInviteSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::DECLINE_QUEST_INVITE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Two PlxOID arguments in a row compile in either order, so keep the quest before the player.
    PlxRequest(PlxOID playerQuestID, PlxOID playerID) : playerQuestID(playerQuestID), playerID(playerID) {}

    PlxOID playerQuestID;  // the trade's player quest
    PlxOID playerID;       // the inviting player

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
