#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxGetPlayersInQuestSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYERS_IN_QUEST;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID playerQuestID) : playerQuestID(playerQuestID) {}

    PlxOID playerQuestID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<PlxOID> inviteePlayerIDs;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
