/*
 * Fetches the games of one zone, with a daily limit flag beside the zone id.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxGame;

/// The client does not send it.
struct PlxGetZoneGamesSvc : PlxClientService {
  // The constant is worded differently from the record's name, so a search for one does not find
  // the other.
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_GAMES_BY_ZONE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID zoneId, bool dailyLimit) : zoneId(zoneId), dailyLimit(dailyLimit) {}

    PlxOID zoneId;
    bool dailyLimit = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxGame>> games;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
