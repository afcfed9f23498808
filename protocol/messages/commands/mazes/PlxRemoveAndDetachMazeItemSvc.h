/*
 * Carries an inventory id and an action number in the request and one flag in the response; each
 * body lists its own fields in its Fields override.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxRemoveAndDetachMazeItemSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::REMOVE_AND_DETACH_MAZE_ITEM;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // A caller of this constructor must choose the action; a request built without arguments
    // carries 0.
    PlxRequest(PlxOID inventoryID, int action) : inventoryID(inventoryID), action(action) {}

    PlxOID inventoryID;
    int action = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    bool isUpdated = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
