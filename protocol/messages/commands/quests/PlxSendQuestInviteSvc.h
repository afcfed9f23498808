#pragma once

#include "protocol/messages/PlxClientService.h"

namespace pelluna {

struct PlxSendQuestInviteSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::SEND_QUEST_INVITE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(List<PlxOID> inviteePlayerIDs, PlxOID playerQuestID)
        : inviteePlayerIDs(std::move(inviteePlayerIDs)), playerQuestID(playerQuestID) {}

    List<PlxOID> inviteePlayerIDs;
    PlxOID playerQuestID;

    void Fields(Wire& wire) override { wire(inviteePlayerIDs, playerQuestID); }
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
