/*
 * Asks for a new state for one item, named by id, and gets back the item record. The constants
 * name the states.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerItem;

struct PlxChangePlayerItemStateSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::CHANGE_PLAYER_ITEM_STATE;

  // The states of an owned item.
  static constexpr int DEFAULT = 0;
  static constexpr int ON_STATE1 = 1;
  static constexpr int ON_STATE2 = 2;
  static constexpr int ON_STATE3 = 3;
  static constexpr int ON_STATE4 = 4;
  static constexpr int ON_STATE5 = 5;
  // Lies far outside the run from 0 to 5, so a test such as itemState <= ON_STATE5 leaves it out.
  static constexpr int DECAYED = 999;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID inventoryID, int itemState) : inventoryID(inventoryID), itemState(itemState) {}

    PlxOID inventoryID;  // the item's id
    // Starts at 0, which equals DEFAULT.
    int itemState = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerItem> playerItem;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
