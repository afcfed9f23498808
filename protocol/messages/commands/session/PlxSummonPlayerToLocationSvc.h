/*
 * Covers every step of a summons, from asking to accepting, rejecting or blocking, with one
 * request whose action says which step it is.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxSummonPlayerToLocationSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::SUMMON_PLAYER_TO_LOCATION;

  // Values of action.
  static constexpr int SEND_REQUEST = 0;
  static constexpr int ACCEPT_REQUEST = 1;
  static constexpr int REJECT_REQUEST = 2;
  static constexpr int BLOCK_REQUEST = 3;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID notifiedPlayerID, int action) : notifiedPlayerID(notifiedPlayerID), action(action) {}

    PlxOID notifiedPlayerID;
    // Left at 0 this equals SEND_REQUEST, so a default-built request asks; one built with
    // ACCEPT_REQUEST holds 1.
    int action = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
