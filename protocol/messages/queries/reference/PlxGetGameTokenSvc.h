/*
 * Asks for a game token with a request that adds no fields, and gets it back as a plain string.
 */
#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// The client does not send it.
struct PlxGetGameTokenSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_GAME_TOKEN;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    String token;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
