/*
 * Defines a message pair that sends one zone id and gets back a list of PlxNpcRelationship
 * references.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxNpcRelationship;

/// The client does not send it.
struct PlxGetNpcRelationshipsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_NPC_RELATIONSHIPS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID zoneID) : zoneID(zoneID) {}

    // No player id is declared beside it, unlike in PlxGetOtherPlayerNpcRelationshipsSvc, whose
    // request carries both.
    PlxOID zoneID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxNpcRelationship>> relationships;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
