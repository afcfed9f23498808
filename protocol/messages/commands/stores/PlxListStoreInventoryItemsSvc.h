/*
 * Lists a store's items within one category; PlxListStoreInventorySvc asks by store alone, and
 * both answers hold PlxStoreItem records.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxStoreItem;

/// The client does not send it.
struct PlxListStoreInventoryItemsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::LIST_STORE_INVENTORY_ITEMS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Both arguments are PlxOID, so a swap would still compile: the store comes first.
    PlxRequest(PlxOID storeID, PlxOID categoryID) : storeID(storeID), categoryID(categoryID) {}

    PlxOID storeID;
    PlxOID categoryID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxStoreItem>> storeItems;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
