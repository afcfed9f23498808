/*
 * Places an item with the request body it shares with PlxRemoveVillageItemSvc. The reply adds a
 * village item ID.
 */
#pragma once

#include "protocol/messages/commands/villages/PlxVillageItemRequest.h"

namespace pelluna {

/// The client does not send it.
struct PlxPlaceVillageItemSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::PLACE_VILLAGE_ITEM;

  // Inheriting the constructors does not suppress the implicit default one, so none is declared.
  struct PlxRequest : PlxVillageItemRequest {
    using PlxVillageItemRequest::PlxVillageItemRequest;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    PlxOID villageItemID;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
