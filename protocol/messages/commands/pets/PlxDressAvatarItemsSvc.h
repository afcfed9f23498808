#pragma once

#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// The client does not send it.
struct PlxDressAvatarItemsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::DRESS_AVATAR_ITEMS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(List<PlxOID> inventoryIDs, PlxOID playerAvatarID, List<PlxOID> slotIDs)
        : inventoryIDs(std::move(inventoryIDs)), playerAvatarID(playerAvatarID), slotIDs(std::move(slotIDs)) {}

    List<PlxOID> inventoryIDs;
    PlxOID playerAvatarID;
    List<PlxOID> slotIDs;

    void Fields(Wire& wire) override { wire(inventoryIDs, playerAvatarID, slotIDs); }
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    bool isUpdated = false;

    void Fields(Wire& wire) override { wire(isUpdated); }
  };
};

}  // namespace pelluna
