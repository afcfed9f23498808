/*
 * Defines a message pair whose request adds no fields, not even an NPC id, and whose answer holds
 * a list of PlxNpcRelationshipLevel references.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

struct PlxNpcRelationshipLevel;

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
