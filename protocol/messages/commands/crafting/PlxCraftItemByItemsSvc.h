/*
 * Crafts from a list of item ids rather than from the id of the thing to make, and returns a
 * single player item.
 */
#pragma once

#include "core/collections/List.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerItem;

/// The client does not send it.
struct PlxCraftItemByItemsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::CRAFT_ITEM_BY_ITEMS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Takes the list by value and moves it in, so the request owns its ids apart from the caller's
    // list.
    explicit PlxRequest(List<PlxOID> itemIDs) : itemIDs(std::move(itemIDs)) {}

    List<PlxOID> itemIDs;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerItem> playerItem;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
