#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxUndecorateUserStoreSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::UNDECORATE_USER_STORE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerContainerID, List<PlxOID> inventoryIDs)
        : playerContainerID(playerContainerID), inventoryIDs(std::move(inventoryIDs)) {}

    PlxOID playerContainerID;
    List<PlxOID> inventoryIDs;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
