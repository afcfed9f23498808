#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerMaze;

struct PlxGetPlayerMazeSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_MAZE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerID, PlxOID mazeID) : playerID(playerID), mazeID(mazeID) {}

    PlxOID playerID;
    PlxOID mazeID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerMaze> maze;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
