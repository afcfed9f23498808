/*
 * Fetches two totals, of sent and of received friendship requests, without the requests
 * themselves.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// The client does not send it.
struct PlxGetFriendshipRequestCountsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_FRIENDSHIP_REQUEST_COUNTS;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    // Both counts start at 0, so a response that has not been filled reads the same as one with no
    // requests.
    int sentCount = 0;
    int receivedCount = 0;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
