/*
 * Defines a message pair that sends a player id and a zone id and gets back a list of
 * PlxNpcRelationship references.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxNpcRelationship;

/// The client does not send it.
struct PlxGetOtherPlayerNpcRelationshipsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_OTHER_PLAYER_NPC_RELATIONSHIPS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Player first, zone second: both are PlxOID, so swapped arguments would compile.
    PlxRequest(PlxOID playerID, PlxOID zoneID) : playerID(playerID), zoneID(zoneID) {}

    PlxOID playerID;
    PlxOID zoneID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxNpcRelationship>> relationships;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
