#pragma once

#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// The client does not send it. No message type is assigned to it.
struct PlxUpdateChatBlockedByParentSvc : PlxClientService {
  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(bool chatBlocked) : chatBlocked(chatBlocked) {}

    bool chatBlocked = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
