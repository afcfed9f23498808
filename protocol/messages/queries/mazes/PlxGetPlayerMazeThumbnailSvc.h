#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/messages/commands/mazes/PlxMazeThumbnail.h"

namespace pelluna {

/// The client does not send it.
struct PlxGetPlayerMazeThumbnailSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_MAZE_THUMBNAIL;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID mazeID) : mazeID(mazeID) {}

    PlxOID mazeID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxMazeThumbnail> thumbnail;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
