#pragma once

#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// The client does not send it. No message type is assigned to it.
struct PlxRemoveUserStoreItemsSvc : PlxClientService {
  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerID, List<PlxOID> inventoryIDs, PlxOID playerContainerID)
        : playerID(playerID), inventoryIDs(std::move(inventoryIDs)), playerContainerID(playerContainerID) {}

    PlxOID playerID;
    List<PlxOID> inventoryIDs;
    PlxOID playerContainerID;

    void Fields(Wire& wire) override { wire(playerID, inventoryIDs, playerContainerID); }
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
