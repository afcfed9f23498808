#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it. No message type is assigned to it.
struct PlxAddPlayerStatSvc : PlxClientService {
  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID statsTypeID, int amount) : statsTypeID(statsTypeID), amount(amount) {}

    PlxOID statsTypeID;  // the statistic
    int amount = 0;      // the amount to add

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    int newAmount = 0;  // the statistic's value afterwards

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
