/*
 * Swaps items in a stored outfit within one message, instead of a removal followed by an addition,
 * and reports the result in one flag.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxReplaceOutfitItemsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::REPLACE_OUTFIT_ITEMS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The items to take out come before the items to put in. Both are lists of PlxOID, so reversed
    // arguments compile.
    PlxRequest(PlxOID playerAvatarOutfitId, List<PlxOID> oldInventoryIds, List<PlxOID> newInventoryIds)
        : playerAvatarOutfitId(playerAvatarOutfitId),
          oldInventoryIds(std::move(oldInventoryIds)),
          newInventoryIds(std::move(newInventoryIds)) {}

    PlxOID playerAvatarOutfitId;
    List<PlxOID> oldInventoryIds;  // the player-item ids of the items taken out
    List<PlxOID> newInventoryIds;  // the player-item ids of the items put in

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    bool isUpdated = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
