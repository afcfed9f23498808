/*
 * Sends a client name and gets version information back as one string, which this record leaves
 * unparsed.
 */
#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

struct PlxGetClientVersionInfoSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_CLIENT_VERSION_INFO;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Explicit, so that a plain string does not become a request by itself.
    explicit PlxRequest(String clientName) : clientName(std::move(clientName)) {}

    String clientName;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    String clientVersionInfo;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
