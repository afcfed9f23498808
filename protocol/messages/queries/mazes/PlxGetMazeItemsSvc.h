#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerItem;

struct PlxGetMazeItemsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_MAZE_ITEMS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerMazeID, PlxOID playerID) : playerMazeID(playerMazeID), playerID(playerID) {}

    PlxOID playerMazeID;
    PlxOID playerID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerItem>> mazeItems;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
