#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxUserStoreItem;

/// The client does not send it. No message type is assigned to it.
struct PlxUpdateUserStoreItemsSvc : PlxClientService {
  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(List<Ref<PlxUserStoreItem>> userStoreItems) : userStoreItems(std::move(userStoreItems)) {}

    List<Ref<PlxUserStoreItem>> userStoreItems;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    int status = 0;
    PlxOID inventoryID;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
