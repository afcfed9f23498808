/*
 * Accepts an event by the player's event id and gets a flag back.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxAcceptEventSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::ACCEPT_EVENT;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID playerEventID) : playerEventID(playerEventID) {}

    PlxOID playerEventID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // Starts false, so an answer object that has not been filled in reads as not accepted.
    bool isAccepted = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
