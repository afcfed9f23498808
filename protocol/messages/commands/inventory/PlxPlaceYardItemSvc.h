/*
 * Places an item in a slot with a rotation, a position and attribute strings, and gets back an
 * update flag.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxObjectPosition;

/// The client does not send it.
struct PlxPlaceYardItemSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::PLACE_YARD_ITEM;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The string, the Ref and the list are taken by value and moved into the members, so a caller
    // can move its own in.
    PlxRequest(PlxOID inventoryID, PlxOID slotID, String rotation, Ref<PlxObjectPosition> objPosition,
               List<String> dynamicAttributes)
        : inventoryID(inventoryID),
          slotID(slotID),
          rotation(std::move(rotation)),
          objPosition(std::move(objPosition)),
          dynamicAttributes(std::move(dynamicAttributes)) {}

    PlxOID inventoryID;
    PlxOID slotID;
    // Held as text, so a numeric rotation has to be formatted first.
    String rotation;
    Ref<PlxObjectPosition> objPosition;
    List<String> dynamicAttributes;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    bool isUpdated = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
