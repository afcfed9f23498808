/*
 * Declares a call that asks for the featured items of a store, with a flag to ask for all of them.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxStoreItem;

/// The client does not send it.
struct PlxGetFeaturedItemsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_FEATURED_ITEMS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID storeID, bool getAll) : storeID(storeID), getAll(getAll) {}

    PlxOID storeID;
    // This flag is what sets the request apart from that of PlxGetAllFeaturedItemsSvc, which
    // carries the store alone.
    bool getAll = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxStoreItem>> storeItems;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
