/*
 * Asks to exchange two items, named by id, and gets back a success flag.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxSwapInventoryItemsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::SWAP_INVENTORY_ITEMS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The constructor does not compare the ids, so passing the same one twice still builds a
    // request.
    PlxRequest(PlxOID inventoryID1, PlxOID inventoryID2) : inventoryID1(inventoryID1), inventoryID2(inventoryID2) {}

    PlxOID inventoryID1;
    PlxOID inventoryID2;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    bool isSuccessful = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
