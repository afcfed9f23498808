#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/homes/PlxPlayerMaze.h"

namespace pelluna {

/// The client does not send it.
struct PlxEndMazeEditSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::END_MAZE_EDIT;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(Ref<PlxPlayerMaze> playerMaze) : playerMaze(std::move(playerMaze)) {}

    Ref<PlxPlayerMaze> playerMaze;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerMaze> playerMaze;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
