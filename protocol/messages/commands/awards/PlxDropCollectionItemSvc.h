/*
 * Asks for one collection item, named by its id, to be dropped; it mirrors the request that adds
 * one, down to the field name.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// The client does not send it.
struct PlxDropCollectionItemSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::DROP_COLLECTION_ITEM;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID playerCollectionItemID) : playerCollectionItemID(playerCollectionItemID) {}

    PlxOID playerCollectionItemID;

    void Fields(Wire& wire) override { wire(playerCollectionItemID); }
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // False until the response says otherwise, so the default reads as not dropped.
    bool isDropped = false;

    void Fields(Wire& wire) override { wire(isDropped); }
  };
};

}  // namespace pelluna
