/*
 * Defines a message pair with a request that adds no fields and an answer of two counters that
 * both start at zero.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// The client does not send it.
struct PlxGetMessagesCountSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_MESSAGES_COUNT;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    int friendRequestsCount = 0;
    int messagesCount = 0;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
