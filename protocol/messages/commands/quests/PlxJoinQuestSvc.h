/*
 * The request holds just the id of a player quest; the answer holds a player quest id as well,
 * with an invite id beside it.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxJoinQuestSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::JOIN_QUEST;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Being explicit keeps a bare PlxOID from turning into a request unnoticed.
    explicit PlxRequest(PlxOID playerQuestID) : playerQuestID(playerQuestID) {}

    PlxOID playerQuestID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    PlxOID playerQuestID;
    PlxOID playerQuestInviteID;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
