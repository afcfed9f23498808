#pragma once

#include "core/async/Promise.h"
#include "core/collections/List.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerMaze;
class PlxPlayerMazeCriteria;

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
