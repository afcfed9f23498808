#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The body of a call that puts items of the inventory on show in a player's store, or takes them off.
struct PlxUserStoreDecorRequest : PlxClientService::PlxRequest {
  PlxUserStoreDecorRequest() = default;
  PlxUserStoreDecorRequest(PlxOID playerContainerID, List<PlxOID> inventoryIDs)
      : playerContainerID(playerContainerID), inventoryIDs(std::move(inventoryIDs)) {}

  PlxOID playerContainerID;
  List<PlxOID> inventoryIDs;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
