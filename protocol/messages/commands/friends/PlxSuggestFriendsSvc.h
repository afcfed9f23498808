/*
 * Asks for friend suggestions, limited by an optional count, findability and a tier, and receives
 * player details.
 */
#pragma once

#include <optional>

#include "core/async/Promise.h"
#include "core/collections/List.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxOtherPlayerDetails;

struct PlxSuggestFriendsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::SUGGEST_FRIENDS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(std::optional<int16_t> max, bool findableOnly, PlxOID tierID)
        : max(max), findableOnly(findableOnly), tierID(tierID) {}

    // Holds a signed 16-bit value, so the largest limit is 32767; a bigger int is narrowed when it
    // is converted. Empty means that no limit was given.
    std::optional<int16_t> max;
    bool findableOnly = false;
    PlxOID tierID;  // the friend finder sends the player's own tier

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxOtherPlayerDetails>> players;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
