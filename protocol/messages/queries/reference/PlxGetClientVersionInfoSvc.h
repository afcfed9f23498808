#pragma once

#include "protocol/messages/PlxClientService.h"

namespace pelluna {

struct PlxGetClientVersionInfoSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_CLIENT_VERSION_INFO;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(String clientName) : clientName(std::move(clientName)) {}

    String clientName;

    void Fields(Wire& wire) override { wire(clientName); }
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    String clientVersionInfo;

    void Fields(Wire& wire) override { wire(clientVersionInfo); }
  };
};

}  // namespace pelluna
