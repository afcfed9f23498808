/*
 * Asks to harvest one item, with a quick option, and gets back a flag, the item record and a list
 * of quest awards.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerItem;
class PlxQuestAwardElement;

/// The client does not send it.
struct PlxHarvestPlayerItemSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::HARVEST_PLAYER_ITEM;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID inventoryID, bool isQuickHarvest) : inventoryID(inventoryID), isQuickHarvest(isQuickHarvest) {}

    PlxOID inventoryID;
    bool isQuickHarvest = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    bool isHarvested = false;
    // Nothing in this record ties the Ref to isHarvested, so the flag alone does not show that it
    // is set.
    Ref<PlxPlayerItem> playerItem;
    List<Ref<PlxQuestAwardElement>> questAwardElements;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
