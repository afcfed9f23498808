/*
 * Pairs a request that carries one inventory id with a response that holds one flag.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxRemoveMazeItemSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::REMOVE_MAZE_ITEM;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Being explicit, this keeps a bare PlxOID from turning into a request unnoticed.
    explicit PlxRequest(PlxOID inventoryID) : inventoryID(inventoryID) {}

    PlxOID inventoryID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    bool isUpdated = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
