/*
 * Moves one item to a destination, with an optional destination type and ordinal, and gets back a
 * success flag.
 */
#pragma once

#include <optional>

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxMoveInventoryItemSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::MOVE_INVENTORY_ITEM;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID targetInventoryID, PlxOID destination, std::optional<int> destType,
               std::optional<int16_t> ordinal)
        : targetInventoryID(targetInventoryID), destination(destination), destType(destType), ordinal(ordinal) {}

    PlxOID targetInventoryID;
    PlxOID destination;
    std::optional<int> destType;
    // Empty means that no ordinal was given, while 0 is a value of its own. It is 16 bits wide,
    // unlike the int ordinal in PlxAttachSingleItemSvc.
    std::optional<int16_t> ordinal;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    bool isSuccessful = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
