/*
 * Asks to consume one item, named by id, and gets back a flag.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxConsumeInventoryItemSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::CONSUME_INVENTORY_ITEM;

  struct PlxRequest : PlxClientService::PlxRequest {
    // Needed because the constructor below stops the compiler from supplying a default one.
    PlxRequest() = default;
    explicit PlxRequest(PlxOID inventoryID) : inventoryID(inventoryID) {}

    PlxOID inventoryID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // Starts false, so a response that is never filled in reads as not consumed.
    bool isConsumed = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
