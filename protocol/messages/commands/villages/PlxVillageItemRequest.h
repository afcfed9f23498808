#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPosition;

/// The body of a call that places an item in a village, or removes it from there.
struct PlxVillageItemRequest : PlxClientService::PlxRequest {
  PlxVillageItemRequest() = default;
  PlxVillageItemRequest(PlxOID villageID, PlxOID itemID, Ref<PlxPosition> position, String rotation)
      : villageID(villageID), itemID(itemID), position(std::move(position)), rotation(std::move(rotation)) {}

  PlxOID villageID;
  PlxOID itemID;
  Ref<PlxPosition> position;
  String rotation;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
