/*
 * Defines a message pair that sends NPC ids with a filterByPlayer flag and gets back a list of
 * PlxNPC references.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxNPC;

/// The client does not send it.
struct PlxGetAllNpcsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_ALL_NPCS;

  // Has the same two members as PlxNpcsRequest but does not derive from it, so a change there does
  // not reach this request.
  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(List<PlxOID> npcIDs, bool filterByPlayer) : npcIDs(std::move(npcIDs)), filterByPlayer(filterByPlayer) {}

    List<PlxOID> npcIDs;
    bool filterByPlayer = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxNPC>> npcs;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
