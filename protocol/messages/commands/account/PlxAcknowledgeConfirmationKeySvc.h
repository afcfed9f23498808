#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// The client does not send it. No message type is assigned to it.
struct PlxAcknowledgeConfirmationKeySvc : PlxClientService {
  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(String key, bool parentBlockedChat) : key(std::move(key)), parentBlockedChat(parentBlockedChat) {}

    String key;
    bool parentBlockedChat = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    int status = 0;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
