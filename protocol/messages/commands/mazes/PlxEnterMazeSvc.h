/*
 * Defines the entry into a maze, with ids for a player maze, one of its pieces, a system maze and
 * a player, answered by a maze reference.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerMaze;

/// The client does not send it.
struct PlxEnterMazeSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::ENTER_MAZE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Four parameters share one type, so the compiler accepts them in any order; check calls by
    // position.
    PlxRequest(PlxOID playerMazeID, PlxOID playerMazePieceID, PlxOID systemMazeID, PlxOID playerID)
        : playerMazeID(playerMazeID),
          playerMazePieceID(playerMazePieceID),
          systemMazeID(systemMazeID),
          playerID(playerID) {}

    PlxOID playerMazeID;
    PlxOID playerMazePieceID;
    PlxOID systemMazeID;
    PlxOID playerID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerMaze> playerMaze;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
