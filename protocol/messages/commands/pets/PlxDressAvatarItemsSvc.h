/*
 * Dresses one pet with a list of items and a list of slots in one message, and gets a single flag
 * back for all of them.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxDressAvatarItemsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::DRESS_AVATAR_ITEMS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The two lists have the same type, so swapping them compiles and puts item ids where slot ids
    // belong.
    PlxRequest(List<PlxOID> inventoryIDs, PlxOID playerAvatarID, List<PlxOID> slotIDs)
        : inventoryIDs(std::move(inventoryIDs)), playerAvatarID(playerAvatarID), slotIDs(std::move(slotIDs)) {}

    List<PlxOID> inventoryIDs;
    PlxOID playerAvatarID;
    List<PlxOID> slotIDs;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    bool isUpdated = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
