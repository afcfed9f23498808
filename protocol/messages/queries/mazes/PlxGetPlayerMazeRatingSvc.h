#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxMazeRating;

/// The client does not send it.
struct PlxGetPlayerMazeRatingSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_MAZE_RATING;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerID, PlxOID mazeID) : playerID(playerID), mazeID(mazeID) {}

    PlxOID playerID;
    PlxOID mazeID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxMazeRating> rating;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
