/*
 * Declares a call that asks for one composed item by its id and a friend's player id.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxComposedItem;

/// The client does not send it.
struct PlxGetComposedItemSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_COMPOSED_ITEM;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Both arguments are PlxOIDs: the object comes first, the friend second, and the compiler does
    // not notice a swap.
    PlxRequest(PlxOID object_id, PlxOID friendPlayerID) : object_id(object_id), friendPlayerID(friendPlayerID) {}

    PlxOID object_id;
    PlxOID friendPlayerID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxComposedItem> composedItem;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
