/*
 * Defines the placing of an inventory item in a maze, down to the piece, slot, tile and position.
 * The response reports the outcome as one flag.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxInventoryPosition;

/// Places an item in a home; ordinal is the room tile.
struct PlxPlaceMazeItemSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::PLACE_MAZE_ITEM;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The first four parameters are ids of the same type, so swapping the maze and piece ids
    // compiles. The position and the attribute list are moved into their members.
    PlxRequest(PlxOID inventoryID, PlxOID playerMazeID, PlxOID playerMazePiecesID, PlxOID slotID, int ordinal,
               Ref<PlxInventoryPosition> inventoryPosition, List<String> dynamicAttributes)
        : inventoryID(inventoryID),
          playerMazeID(playerMazeID),
          playerMazePiecesID(playerMazePiecesID),
          slotID(slotID),
          ordinal(ordinal),
          inventoryPosition(std::move(inventoryPosition)),
          dynamicAttributes(std::move(dynamicAttributes)) {}

    PlxOID inventoryID;
    PlxOID playerMazeID;
    PlxOID playerMazePiecesID;
    PlxOID slotID;
    int ordinal = 0;
    Ref<PlxInventoryPosition> inventoryPosition;
    List<String> dynamicAttributes;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // Starts as false, so a response whose flag was not filled in reads as no update.
    bool isUpdated = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
