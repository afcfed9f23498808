/*
 * Sends a new e-mail address for the player and gets a string key back in the response rather than
 * a success flag.
 */
#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// The client does not send it.
struct PlxUpdatePlayerEmailSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::UPDATE_PLAYER_EMAIL;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(String newEmail) : newEmail(std::move(newEmail)) {}

    String newEmail;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // Stays an empty string until the response's fields are read in.
    String key;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
