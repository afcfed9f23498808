#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxMazeRating;

/// The client does not send it.
struct PlxGetSystemMazeRatingSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_SYSTEM_MAZE_RATING;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID mazeID) : mazeID(mazeID) {}

    PlxOID mazeID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxMazeRating> stat;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
