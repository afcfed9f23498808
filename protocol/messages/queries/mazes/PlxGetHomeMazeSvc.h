#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerMaze;

/// The client does not send it.
struct PlxGetHomeMazeSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_HOME_MAZE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID playerID) : playerID(playerID) {}

    PlxOID playerID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerMaze> maze;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
