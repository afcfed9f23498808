#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxMazeSet;

/// The client does not send it.
struct PlxGetMazeSetSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_MAZE_SET;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID mazeSetID) : mazeSetID(mazeSetID) {}

    PlxOID mazeSetID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxMazeSet> mazeSet;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
