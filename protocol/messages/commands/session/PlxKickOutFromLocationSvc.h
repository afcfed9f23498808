/*
 * Removes a list of players from a location with one request and gets a single flag back for the
 * whole list.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxKickOutFromLocationSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::KICK_OUT_FROM_LOCATION;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(List<PlxOID> playersToKickOut) : playersToKickOut(std::move(playersToKickOut)) {}

    List<PlxOID> playersToKickOut;  // the players to remove

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // One flag covers all the listed players, so it cannot tell which of them was removed; it is
    // false until filled in.
    bool status = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
