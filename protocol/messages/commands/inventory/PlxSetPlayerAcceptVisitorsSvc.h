/*
 * Sends one flag for whether a player accepts visitors; the response adds no fields.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"

namespace pelluna {

struct PlxSetPlayerAcceptVisitorsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::SET_PLAYER_ACCEPT_VISITORS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Without explicit, an int or a pointer could convert to a request by way of bool.
    explicit PlxRequest(bool acceptVisitors) : acceptVisitors(acceptVisitors) {}

    bool acceptVisitors = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
