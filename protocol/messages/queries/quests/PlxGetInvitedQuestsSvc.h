#pragma once

#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// The client does not send it.
struct PlxGetInvitedQuestsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_INVITED_QUESTS;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<PlxOID> playerQuestIDs;

    void Fields(Wire& wire) override { wire(playerQuestIDs); }
  };
};

}  // namespace pelluna
