#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/homes/PlxPlayerMaze.h"

namespace pelluna {

struct PlxUpdatePlayerMazeStylesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::UPDATE_PLAYER_MAZE_STYLES;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID mazeID, List<Ref<PlxOIDBooleanPair>> styles) : mazeID(mazeID), styles(std::move(styles)) {}

    PlxOID mazeID;
    List<Ref<PlxOIDBooleanPair>> styles;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerMaze> playerMaze;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
