#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// The client does not send it. No message type is assigned to it.
struct PlxResendRegConfirmationKeySvc : PlxClientService {
  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    String key;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
