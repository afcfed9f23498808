#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxMazePiece;

/// The client does not send it.
struct PlxGetMazePiecesByPlayerMazeIdSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_MAZE_PIECES_BY_PLAYER_MAZE_ID;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerMazeID, PlxOID playerID) : playerMazeID(playerMazeID), playerID(playerID) {}

    PlxOID playerMazeID;
    PlxOID playerID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxMazePiece>> mazePieces;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
