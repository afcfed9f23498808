#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxGetInvitedQuestsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_INVITED_QUESTS;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<PlxOID> playerQuestIDs;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
