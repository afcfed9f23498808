/*
 * Declares a call that asks for the craftable items of one type and gets them back as a list.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxCraftableItem;

/// The client does not send it.
struct PlxGetCraftableItemsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_CRAFTABLE_ITEMS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID craftedTypeID) : craftedTypeID(craftedTypeID) {}

    // The id of a type, whereas the request of PlxGetCraftableItemByIdSvc holds the id of an item;
    // both are plain PlxOIDs.
    PlxOID craftedTypeID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxCraftableItem>> craftedItems;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
