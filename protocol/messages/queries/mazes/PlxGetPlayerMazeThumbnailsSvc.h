#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

struct PlxMazeThumbnail;

/// The client does not send it.
struct PlxGetPlayerMazeThumbnailsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_MAZE_THUMBNAILS;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxMazeThumbnail>> thumbnails;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
