/*
 * Sends one flag for whether a player allows trading; the response adds no fields.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"

namespace pelluna {

struct PlxSetPlayerTradingAllowedSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::SET_PLAYER_TRADING_ALLOWED;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(bool allowTrading) : allowTrading(allowTrading) {}

    // Starts false, so a default-built request asks for trading to be off.
    bool allowTrading = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
