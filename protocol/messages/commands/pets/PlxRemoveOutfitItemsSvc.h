/*
 * Takes items out of a stored outfit, naming the outfit and the items but no slots, and gets a
 * flag back.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxRemoveOutfitItemsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::REMOVE_OUTFIT_ITEMS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The list is taken by value and moved in, so a caller that moves its own list in avoids a
    // copy.
    PlxRequest(PlxOID playerAvatarOutfitId, List<PlxOID> inventoryIds)
        : playerAvatarOutfitId(playerAvatarOutfitId), inventoryIds(std::move(inventoryIds)) {}

    PlxOID playerAvatarOutfitId;
    List<PlxOID> inventoryIds;  // one element: the item's player-item id

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    bool isUpdated = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
