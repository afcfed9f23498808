/*
 * Lists the items of a store as a whole, with no category to narrow them.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxStoreItem;

/// The client does not send it.
struct PlxListStoreInventorySvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::LIST_STORE_INVENTORY;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID storeID) : storeID(storeID) {}

    PlxOID storeID;

    void Fields(Wire& wire) override;
  };

  // Same shape as the answer of PlxListStoreInventoryItemsSvc but a separate type, so a change to
  // one does not reach the other.
  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxStoreItem>> storeItems;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
