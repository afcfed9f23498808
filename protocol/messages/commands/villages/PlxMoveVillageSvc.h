/*
 * Sends a village with a home plot and a store plot. The reply has a pair of plot IDs under the
 * same names.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxMoveVillageSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::MOVE_VILLAGE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID villageID, PlxOID homePlotID, PlxOID storePlotID)
        : villageID(villageID), homePlotID(homePlotID), storePlotID(storePlotID) {}

    PlxOID villageID;
    PlxOID homePlotID;
    PlxOID storePlotID;

    void Fields(Wire& wire) override;
  };

  // Has no villageID, so a caller that needs to know which village the plots belong to must keep
  // it from the request.
  struct PlxResponse : PlxClientService::PlxResponse {
    PlxOID homePlotID;
    PlxOID storePlotID;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
