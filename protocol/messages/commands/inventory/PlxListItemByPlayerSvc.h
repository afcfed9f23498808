/*
 * Asks for the items in a player's container and gets them back as a list of PlxUserStoreItem
 * records.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxUserStoreItem;

/// The client does not send it.
struct PlxListItemByPlayerSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::LIST_ITEM_BY_PLAYER;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Both arguments are PlxOIDs, so swapping them still compiles; the player comes first, then
    // the container.
    PlxRequest(PlxOID playerID, PlxOID playerContainerID) : playerID(playerID), playerContainerID(playerContainerID) {}

    PlxOID playerID;
    PlxOID playerContainerID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxUserStoreItem>> userStoreItems;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
