#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it. No message type is assigned to it.
struct PlxKickoutSvc : PlxClientService {
  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID kickedPlayerID, PlxOID villageID) : kickedPlayerID(kickedPlayerID), villageID(villageID) {}

    PlxOID kickedPlayerID;
    PlxOID villageID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
