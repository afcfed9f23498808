/*
 * Asks for one page of findable players and receives their details along with a list of online
 * statuses.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxOtherPlayerDetails;

/// The client does not send it.
struct PlxListFindablePlayersSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::LIST_FINDABLE_PLAYERS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(int page, int pageSize) : page(page), pageSize(pageSize) {}

    int page = 0;
    int pageSize = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxOtherPlayerDetails>> players;
    // Statuses are ids held apart from the players; pairing the lists by position relies on equal
    // lengths, which this record does not check.
    List<PlxOID> onlineStatuses;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
