/*
 * Declares the call that asks a store for its offers in one category and gets them back as a list
 * of store items.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxStoreItem;

/// The offers of one category of a store; flags are PlxStoreItemRetrievalFlags.
struct PlxGetStoreItemsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_STORE_ITEMS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID storeID, PlxOID categoryID, int flags, String completionEventName)
        : storeID(storeID), categoryID(categoryID), flags(flags), completionEventName(std::move(completionEventName)) {}

    PlxOID storeID;
    PlxOID categoryID;
    // A set of bits, so several flags are combined with a bitwise or; the default 0 sets none.
    int flags = 0;
    // Travels in the request; the response has no field that repeats it.
    String completionEventName;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxStoreItem>> storeItems;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
