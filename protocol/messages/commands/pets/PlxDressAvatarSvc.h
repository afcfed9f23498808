/*
 * Dresses a pet with one item in one slot, the single form of PlxDressAvatarItemsSvc, and gets a
 * flag back.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxDressAvatarSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::DRESS_AVATAR;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The order is item, pet, slot. All three are PlxOID, so the compiler does not notice a
    // mix-up.
    PlxRequest(PlxOID inventoryID, PlxOID playerAvatarID, PlxOID slotID)
        : inventoryID(inventoryID), playerAvatarID(playerAvatarID), slotID(slotID) {}

    PlxOID inventoryID;
    PlxOID playerAvatarID;
    PlxOID slotID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    bool isUpdated = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
