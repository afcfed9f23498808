/*
 * Gathers what both directions of the operation need into one request: ids for the parent, item,
 * slot and maze, a position, an ordinal, an action and attribute strings. The response returns one
 * player item whichever action was asked for.
 */
#pragma once

#include <optional>

#include "core/collections/List.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxInventoryPosition;
class PlxPlayerItem;

/// Puts an item into another or takes it out; action is a PlxPlaceItemAction.
struct PlxAttachAndPlaceItemSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::ATTACH_AND_PLACE_ITEM;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Five of the arguments are PlxOIDs, so a mixed-up order still compiles. The position and the
    // attribute list are taken by value and moved into the members.
    PlxRequest(PlxOID parentID, PlxOID inventoryID, PlxOID slotID, Ref<PlxInventoryPosition> inventoryPosition,
               PlxOID playerMazeID, PlxOID playerMazePiecesID, int ordinal, std::optional<int> action,
               List<String> dynamicAttributes)
        : parentID(parentID),
          inventoryID(inventoryID),
          slotID(slotID),
          inventoryPosition(std::move(inventoryPosition)),
          playerMazeID(playerMazeID),
          playerMazePiecesID(playerMazePiecesID),
          ordinal(ordinal),
          action(action),
          dynamicAttributes(std::move(dynamicAttributes)) {}

    PlxOID parentID;
    PlxOID inventoryID;
    PlxOID slotID;
    Ref<PlxInventoryPosition> inventoryPosition;
    PlxOID playerMazeID;
    PlxOID playerMazePiecesID;
    int ordinal = 0;
    // Empty until set, so a request without an action can be told from one whose action is 0.
    std::optional<int> action;
    List<String> dynamicAttributes;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerItem> playerItem;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
