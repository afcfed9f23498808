#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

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

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
