/*
 * Asks to plant one item, named by id, and gets back a flag with the item record.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerItem;

/// The client does not send it.
struct PlxPlantPlayerItemSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::PLANT_PLAYER_ITEM;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID inventoryID) : inventoryID(inventoryID) {}

    PlxOID inventoryID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    bool isPlanted = false;
    // isPlanted is a field of its own, so the outcome need not be inferred from this Ref.
    Ref<PlxPlayerItem> playerItem;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
