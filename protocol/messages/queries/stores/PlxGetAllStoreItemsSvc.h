/*
 * Declares a call that asks for the items of a store; its request has the fields of
 * PlxGetStoreItemsSvc, in the same order, followed by two more names.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxStoreItem;

/// The client does not send it.
struct PlxGetAllStoreItemsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_ALL_STORE_ITEMS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Three strings stand in a row at the end and two ids at the front, so swapped arguments
    // compile without a warning from the types.
    PlxRequest(PlxOID storeID, PlxOID categoryID, int flags, String completionEventName, String storeItemName,
               String itemName)
        : storeID(storeID),
          categoryID(categoryID),
          flags(flags),
          completionEventName(std::move(completionEventName)),
          storeItemName(std::move(storeItemName)),
          itemName(std::move(itemName)) {}

    PlxOID storeID;
    PlxOID categoryID;
    // 0 means that no flag bit is set.
    int flags = 0;
    String completionEventName;
    String storeItemName;
    String itemName;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxStoreItem>> storeItems;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
