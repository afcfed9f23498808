#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxGetHostedQuestsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_HOSTED_QUESTS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID questStateID) : questStateID(questStateID) {}

    PlxOID questStateID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<PlxOID> playerQuestIDs;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
