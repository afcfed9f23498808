/*
 * Asks to put items into a stored outfit, naming the outfit, the items and the slots, and learns
 * from one flag whether the outfit was updated.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxAddOutfitItemsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::ADD_OUTFIT_ITEMS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerAvatarOutfitId, List<PlxOID> inventoryIds, List<PlxOID> slotIds)
        : playerAvatarOutfitId(playerAvatarOutfitId),
          inventoryIds(std::move(inventoryIds)),
          slotIds(std::move(slotIds)) {}

    PlxOID playerAvatarOutfitId;  // the outfit that the service holds
    List<PlxOID> inventoryIds;    // one element: the item's player-item id
    // Kept as a list of its own beside inventoryIds. The constructor stores both as given and does
    // not compare their lengths.
    List<PlxOID> slotIds;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    bool isUpdated = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
