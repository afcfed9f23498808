#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxUserStoreItem;

/// The client does not send it. No message type is assigned to it.
struct PlxAddUserStoreItemsSvc : PlxClientService {
  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerID, List<Ref<PlxUserStoreItem>> userStoreItems)
        : playerID(playerID), userStoreItems(std::move(userStoreItems)) {}

    PlxOID playerID;
    List<Ref<PlxUserStoreItem>> userStoreItems;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    PlxOID inventoryID;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
