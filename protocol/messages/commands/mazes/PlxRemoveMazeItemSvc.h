#pragma once

#include "protocol/messages/PlxClientService.h"

namespace pelluna {

struct PlxRemoveMazeItemSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::REMOVE_MAZE_ITEM;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID inventoryID) : inventoryID(inventoryID) {}

    PlxOID inventoryID;

    void Fields(Wire& wire) override { wire(inventoryID); }
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    bool isUpdated = false;

    void Fields(Wire& wire) override { wire(isUpdated); }
  };
};

}  // namespace pelluna
