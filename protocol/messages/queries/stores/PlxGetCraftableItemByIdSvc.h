/*
 * Declares a call that asks for one craftable item by its id and gets back a single reference, not
 * a list.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxCraftableItem;

/// The client does not send it.
struct PlxGetCraftableItemByIdSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_CRAFTABLE_ITEM_BY_ID;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // explicit, so that an id passed by mistake does not silently become a request.
    explicit PlxRequest(PlxOID craftedItemID) : craftedItemID(craftedItemID) {}

    PlxOID craftedItemID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxCraftableItem> craftedItem;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
