/*
 * Pairs a paged request with a list of blocked players, which are carried as the same
 * PlxPlayerFriend objects that the friend lists use.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxPlayerFriend;

/// The client does not send it.
struct PlxGetBlockedPlayersSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_BLOCKED_PLAYERS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Both arguments are ints, so their order matters: PlxRequest(2, 50) means page 2 with a
    // pageSize of 50, and the reverse would compile as well.
    PlxRequest(int page, int pageSize) : page(page), pageSize(pageSize) {}

    int page = 0;
    int pageSize = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerFriend>> blockedPlayers;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
