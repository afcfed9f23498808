#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPosition;

/// The client does not send it.
struct PlxPlaceVillageItemSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::PLACE_VILLAGE_ITEM;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID villageID, PlxOID itemID, Ref<PlxPosition> position, String rotation)
        : villageID(villageID), itemID(itemID), position(std::move(position)), rotation(std::move(rotation)) {}

    PlxOID villageID;
    PlxOID itemID;
    Ref<PlxPosition> position;
    String rotation;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    PlxOID villageItemID;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
