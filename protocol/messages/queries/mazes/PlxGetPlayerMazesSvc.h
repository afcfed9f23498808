#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/homes/PlxPlayerMaze.h"
#include "protocol/model/homes/PlxPlayerMazeCriteria.h"

namespace pelluna {

/// The client does not send it.
struct PlxGetPlayerMazesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_MAZES;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(Ref<PlxPlayerMazeCriteria> searchCriteria, PlxOID playerID)
        : searchCriteria(std::move(searchCriteria)), playerID(playerID) {}

    Ref<PlxPlayerMazeCriteria> searchCriteria;
    PlxOID playerID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerMaze>> mazes;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
