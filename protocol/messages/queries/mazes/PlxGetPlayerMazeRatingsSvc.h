#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

struct PlxMazeRating;

/// The client does not send it.
struct PlxGetPlayerMazeRatingsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_MAZE_RATINGS;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxMazeRating>> rating;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
