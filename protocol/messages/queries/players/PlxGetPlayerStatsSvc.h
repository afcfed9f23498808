#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerStats;

struct PlxGetPlayerStatsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_STATS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerID, List<PlxOID> parentIDs) : playerID(playerID), parentIDs(std::move(parentIDs)) {}

    PlxOID playerID;
    List<PlxOID> parentIDs;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerStats>> playerStats;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
