/*
 * Crafts a bracelet from a request that adds no fields. The response returns the item and two
 * lists of crafted item ids.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerItem;

/// The client does not send it.
struct PlxCraftBraceletSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::CRAFT_BRACELET;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    // A reference, so check that it is set before use; the id lists may hold entries beside it.
    Ref<PlxPlayerItem> braceletCraftedItem;
    List<PlxOID> invalidCraftedItemIDs;
    List<PlxOID> deletedCraftedItemIDs;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
