#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxMazeThumbnail;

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
