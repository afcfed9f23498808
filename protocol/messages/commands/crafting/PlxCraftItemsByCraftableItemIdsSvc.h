/*
 * Pairs a request that names items to craft with a reply that splits the outcome four ways: the
 * crafted items themselves, player item ids, ids reported invalid and ids reported out of stock.
 */
#pragma once

#include "core/collections/List.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerItem;

/// The client does not send it.
struct PlxCraftItemsByCraftableItemIdsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::CRAFT_ITEMS_BY_CRAFTABLE_ITEM_IDS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(List<PlxOID> craftedItemIDs) : craftedItemIDs(std::move(craftedItemIDs)) {}

    List<PlxOID> craftedItemIDs;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerItem>> craftedItems;
    List<PlxOID> playerItems;
    // Rejected ids come back in this list and the next, so a reader that looks at craftedItems
    // alone misses them.
    List<PlxOID> invalidCraftedItemIDs;
    List<PlxOID> outOfStockCraftedItemIDs;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
