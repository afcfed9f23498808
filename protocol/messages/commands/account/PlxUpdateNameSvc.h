/*
 * Asks for a player's name to be changed, sending the world name and the nickname together, and
 * gets back a single flag for the outcome.
 */
#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

struct PlxUpdateNameSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::UPDATE_PLAYER_NAME;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(String worldname, String nickname) : worldname(std::move(worldname)), nickname(std::move(nickname)) {}

    String worldname;
    String nickname;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // Starts false, so a response that was never filled in reads as not updated.
    bool isUpdated = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
