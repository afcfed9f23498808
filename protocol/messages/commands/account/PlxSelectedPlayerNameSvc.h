#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// The client does not send it.
struct PlxSelectedPlayerNameSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::SELECT_PLAYER_NAME;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(String name) : name(std::move(name)) {}

    String name;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
