#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/messages/commands/villages/PlxNpcRelationshipLevel.h"

namespace pelluna {

/// The client does not send it.
struct PlxGetNpcRelationshipLevelsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_NPC_RELATIONSHIP_LEVELS;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxNpcRelationshipLevel>> npcRelationshipLevels;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
