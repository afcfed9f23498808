#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/quests/PlxPlayerEvent.h"

namespace pelluna {

/// The client does not send it.
struct PlxGetPendingEventsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PENDING_EVENTS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID receiverPlayerID) : receiverPlayerID(receiverPlayerID) {}

    PlxOID receiverPlayerID;

    void Fields(Wire& wire) override { wire(receiverPlayerID); }
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerEvent>> pendingEvents;

    void Fields(Wire& wire) override { wire(pendingEvents); }
  };
};

}  // namespace pelluna
