/*
 * Defines the end of a maze edit, with a player maze reference going out and another coming back.
 */
#pragma once

#include "core/async/Promise.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerMaze;

/// The client does not send it.
struct PlxEndMazeEditSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::END_MAZE_EDIT;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The Ref is moved into the member. A default-built request keeps a default Ref instead, so
    // playerMaze has to be assigned before its contents are used.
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
