/*
 * Sends the id of one player event and gets a single flag back.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxRejectEventSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::REJECT_EVENT;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID playerEventID) : playerEventID(playerEventID) {}

    PlxOID playerEventID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // False until it is filled in, so an answer that was never filled reads the same as one that
    // says the event was not rejected.
    bool isRejected = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
