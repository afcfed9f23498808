/*
 * Carries a maze id with a list of id and boolean pairs, and answers with a player maze.
 */
#pragma once

#include "core/async/Promise.h"
#include "core/collections/List.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxOIDBooleanPair;
class PlxPlayerMaze;

struct PlxUpdatePlayerMazeStylesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::UPDATE_PLAYER_MAZE_STYLES;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID mazeID, List<Ref<PlxOIDBooleanPair>> styles) : mazeID(mazeID), styles(std::move(styles)) {}

    PlxOID mazeID;
    // The pair type is only declared in this header, so code that builds or reads the entries must
    // include its definition.
    List<Ref<PlxOIDBooleanPair>> styles;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // The answer is a whole maze object, not a success flag.
    Ref<PlxPlayerMaze> playerMaze;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
