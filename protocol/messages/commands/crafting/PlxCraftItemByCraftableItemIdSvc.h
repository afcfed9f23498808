/*
 * Crafts one item by its id. The response holds the crafted item as a full record and a list of
 * player item ids next to it.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerItem;

/// The client does not send it.
struct PlxCraftItemByCraftableItemIdSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::CRAFT_ITEM_BY_CRAFTABLE_ITEM_ID;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID craftedItemID) : craftedItemID(craftedItemID) {}

    PlxOID craftedItemID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerItem> craftedItem;
    // These are ids and not records, so the items' details have to come from elsewhere.
    List<PlxOID> playerItems;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
