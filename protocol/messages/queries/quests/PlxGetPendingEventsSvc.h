#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerEvent;

/// The client does not send it.
struct PlxGetPendingEventsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PENDING_EVENTS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID receiverPlayerID) : receiverPlayerID(receiverPlayerID) {}

    PlxOID receiverPlayerID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerEvent>> pendingEvents;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
