#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxSystemMazePlay;

/// The client does not send it.
struct PlxGetSystemMazePlaySvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_SYSTEM_MAZE_PLAY;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerID, PlxOID playerAvatarID, PlxOID mazeID)
        : playerID(playerID), playerAvatarID(playerAvatarID), mazeID(mazeID) {}

    PlxOID playerID;
    PlxOID playerAvatarID;
    PlxOID mazeID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxSystemMazePlay> mazePlay;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
