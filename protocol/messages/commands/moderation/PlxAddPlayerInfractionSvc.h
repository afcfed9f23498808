/*
 * Carries a player id, an avatar id, details and an infraction type, and answers with the id of a
 * player infraction.
 */
#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxAddPlayerInfractionSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::ADD_PLAYER_INFRACTION;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID reportedPlayerID, PlxOID avatarID, String details, int infractionTypeID)
        : reportedPlayerID(reportedPlayerID),
          avatarID(avatarID),
          details(std::move(details)),
          infractionTypeID(infractionTypeID) {}

    PlxOID reportedPlayerID;
    PlxOID avatarID;
    String details;
    // A plain int, while PlxReportAbuseSvc uses a PlxOID under the same name, so the two fields
    // are not interchangeable.
    int infractionTypeID = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    PlxOID playerInfractionID;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
