/*
 * Declares a call that asks for the decorated items of a player's container and gets them back as
 * player items, not as store items.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerItem;

/// The client does not send it.
struct PlxGetDecoratedUserStoreItemsSvc : PlxClientService {
  // The constant has no GET_ in front, unlike those of the sibling calls, so a search by that
  // prefix misses it.
  static constexpr int kType = PlxUserMessageTypes::DECORATED_USER_STORE_ITEMS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerContainerID, PlxOID playerID) : playerContainerID(playerContainerID), playerID(playerID) {}

    PlxOID playerContainerID;
    PlxOID playerID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerItem>> decoratedItems;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
