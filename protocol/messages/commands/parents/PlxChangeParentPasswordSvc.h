#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// The client does not send it. No message type is assigned to it.
struct PlxChangeParentPasswordSvc : PlxClientService {
  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(String oldPassword, String newPassword)
        : oldPassword(std::move(oldPassword)), newPassword(std::move(newPassword)) {}

    String oldPassword;
    String newPassword;  // neither password is encrypted

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
