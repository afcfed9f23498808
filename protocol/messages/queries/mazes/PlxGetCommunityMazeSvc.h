#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxCommunityMaze;

/// The client does not send it.
struct PlxGetCommunityMazeSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_COMMUNITY_MAZE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID mazeID) : mazeID(mazeID) {}

    PlxOID mazeID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxCommunityMaze> maze;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
