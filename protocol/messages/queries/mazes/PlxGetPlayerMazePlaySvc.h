#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerMazePlay;

/// The client does not send it.
struct PlxGetPlayerMazePlaySvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_MAZE_PLAY;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerID, PlxOID mazeID) : playerID(playerID), mazeID(mazeID) {}

    PlxOID playerID;
    PlxOID mazeID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerMazePlay>> playList;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
