/*
 * Asks for the online status of chosen players, given as a list of ids, and returns ids and
 * statuses as two lists.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The two lists of the answer run in parallel.
struct PlxGetPlayerOnlineStatusSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_ONLINE_STATUS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(List<PlxOID> playerIDs) : playerIDs(std::move(playerIDs)) {}

    List<PlxOID> playerIDs;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // Entries pair up by index: the status of playerIDs[2] is onlineStatuses[2]. Sorting or
    // filtering one list without the other breaks the pairing.
    List<PlxOID> playerIDs;
    List<PlxOID> onlineStatuses;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
