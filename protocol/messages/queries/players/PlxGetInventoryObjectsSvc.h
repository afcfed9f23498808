#pragma once

#include "core/collections/List.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerItem;

struct PlxGetInventoryObjectsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_INVENTORY_OBJECTS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID containerID, List<PlxOID> itemCategoryIDs, List<PlxOID> playerItemIDs)
        : containerID(containerID),
          itemCategoryIDs(std::move(itemCategoryIDs)),
          playerItemIDs(std::move(playerItemIDs)) {}

    PlxOID containerID;
    List<PlxOID> itemCategoryIDs;
    List<PlxOID> playerItemIDs;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerItem>> playerItems;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
