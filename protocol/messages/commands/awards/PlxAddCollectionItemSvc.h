/*
 * Asks for one collection item, named by its id, to be added, and learns from a flag in the
 * response whether that happened.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxAddCollectionItemSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::ADD_COLLECTION_ITEM;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Explicit, so a bare PlxOID does not turn into a request by accident.
    explicit PlxRequest(PlxOID playerCollectionItemID) : playerCollectionItemID(playerCollectionItemID) {}

    PlxOID playerCollectionItemID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    bool isAdded = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
