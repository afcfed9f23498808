/*
 * Removes an item with the same request body as PlxPlaceVillageItemSvc, so kType is what tells the
 * two commands apart. The reply adds no fields.
 */
#pragma once

#include "protocol/messages/commands/villages/PlxVillageItemRequest.h"

namespace pelluna {

/// The client does not send it.
struct PlxRemoveVillageItemSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::REMOVE_VILLAGE_ITEM;

  struct PlxRequest : PlxVillageItemRequest {
    using PlxVillageItemRequest::PlxVillageItemRequest;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
