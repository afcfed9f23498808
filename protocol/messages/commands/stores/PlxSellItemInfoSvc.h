/*
 * Asks about one item at one store, and gets a single PlxStoreItem with a response code.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxStoreItem;

/// The client does not send it.
struct PlxSellItemInfoSvc : PlxClientService {
  // This constant does not echo the struct's name, so look for the message under
  // GET_STORE_ITEMS_FOR_ITEMS.
  static constexpr int kType = PlxUserMessageTypes::GET_STORE_ITEMS_FOR_ITEMS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID storeID, PlxOID itemID) : storeID(storeID), itemID(itemID) {}

    PlxOID storeID;
    PlxOID itemID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxStoreItem> storeItem;
    int sellResponse = 0;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
