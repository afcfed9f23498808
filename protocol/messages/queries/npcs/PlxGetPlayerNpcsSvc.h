/*
 * Defines a message pair that sends a player id and a zone id and gets back a list of PlxNPC
 * references.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxNPC;

struct PlxGetPlayerNpcsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_NPCS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The argument order, player then zone, matches the one in the Fields definition.
    PlxRequest(PlxOID playerID, PlxOID zoneID) : playerID(playerID), zoneID(zoneID) {}

    PlxOID playerID;
    PlxOID zoneID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxNPC>> npcs;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
