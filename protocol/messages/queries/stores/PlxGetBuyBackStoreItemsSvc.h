/*
 * Declares the call that asks one store for the offers that belong to a list of items, and gets
 * them back as a list of store items.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxStoreItem;

struct PlxGetBuyBackStoreItemsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_BUY_BACK_STORE_ITEMS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The item list is moved into the request, so a caller can give up its own list instead of
    // copying it.
    PlxRequest(PlxOID storeID, List<PlxOID> itemIDs) : storeID(storeID), itemIDs(std::move(itemIDs)) {}

    PlxOID storeID;
    List<PlxOID> itemIDs;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxStoreItem>> storeItems;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
