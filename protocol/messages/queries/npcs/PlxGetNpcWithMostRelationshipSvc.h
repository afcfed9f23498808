#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/world/PlxNPC.h"

namespace pelluna {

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
