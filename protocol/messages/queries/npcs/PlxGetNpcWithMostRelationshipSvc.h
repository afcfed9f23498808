/*
 * Defines a message pair whose request adds no fields and whose answer holds one PlxNPC reference
 * instead of a list.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxNPC;

/// The client does not send it.
struct PlxGetNpcWithMostRelationshipSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_NPC_WITH_MOST_RELATIONSHIP;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxNPC> npcWithMostRelationship;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
