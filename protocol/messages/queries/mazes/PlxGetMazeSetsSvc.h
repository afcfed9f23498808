#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

struct PlxMazeSet;

/// The client does not send it.
struct PlxGetMazeSetsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_MAZE_SETS;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxMazeSet>> mazeSets;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
