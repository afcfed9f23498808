#pragma once

#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// The client does not send it.
struct PlxDeleteMazeSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::DELETE_MAZE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID mazeID) : mazeID(mazeID) {}

    PlxOID mazeID;

    void Fields(Wire& wire) override { wire(mazeID); }
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
