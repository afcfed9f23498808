#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerQuestInvite;

/// The client does not send it.
struct PlxGetPlayerReceivedQuestInviteSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_RECEIVED_QUEST_INVITE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID hostPlayerID, int action) : hostPlayerID(hostPlayerID), action(action) {}

    PlxOID hostPlayerID;
    int action = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerQuestInvite>> playerQuestInvites;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
