#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxUndressAvatarSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::UNDRESS_AVATAR;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerAvatarID, List<PlxOID> inventoryIDs)
        : playerAvatarID(playerAvatarID), inventoryIDs(std::move(inventoryIDs)) {}

    PlxOID playerAvatarID;      // the pet whose clothes the service holds
    List<PlxOID> inventoryIDs;  // one element: the item's player-item id

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    bool isUpdated = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
