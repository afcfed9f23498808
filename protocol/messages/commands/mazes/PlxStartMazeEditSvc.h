/*
 * Carries a maze id in the request and a player maze in the response, each through its own Fields
 * override.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerMaze;

/// The client does not send it.
struct PlxStartMazeEditSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::START_MAZE_EDIT;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID mazeID) : mazeID(mazeID) {}

    PlxOID mazeID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // The forward declaration is enough to declare this; code that reads the maze must include its
    // full type.
    Ref<PlxPlayerMaze> playerMaze;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
