#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxUserStoreItem;

/// The client does not send it. No message type is assigned to it.
struct PlxListItemsByContainerIDSvc : PlxClientService {
  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID playerContainerID) : playerContainerID(playerContainerID) {}

    PlxOID playerContainerID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxUserStoreItem>> userStoreItems;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
