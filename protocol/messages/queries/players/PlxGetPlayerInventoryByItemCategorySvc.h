#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerItem;

struct PlxGetPlayerInventoryByItemCategorySvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_INVENTORY_BY_ITEM_CATEGORY;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID playerID) : playerID(playerID) {}

    PlxOID playerID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerItem>> playerItems;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
