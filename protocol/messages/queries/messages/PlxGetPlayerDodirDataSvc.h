/*
 * Defines a message pair that sends a user name and gets back a player id, one PlxDodirDataTO
 * reference and an optional server time.
 */
#pragma once

#include <optional>

#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxDodirDataTO;

/// The client does not send it.
struct PlxGetPlayerDodirDataSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_DODIR_DATA;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(String username) : username(std::move(username)) {}

    String username;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    PlxOID playerID;
    Ref<PlxDodirDataTO> dodirDataTO;
    // Can be empty, so check it before reading the value; dereferencing an empty optional is
    // undefined behaviour.
    std::optional<DateTime> currentServerTime;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
