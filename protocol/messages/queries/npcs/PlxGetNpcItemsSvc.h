/*
 * Defines a message pair that sends one NPC id and gets back a PlxNPC reference together with a
 * list of PlxNpcItem references.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxNPC;
struct PlxNpcItem;

/// The client does not send it.
struct PlxGetNpcItemsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_NPC_ITEMS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Explicit, so a PlxOID must be wrapped in a request on purpose.
    explicit PlxRequest(PlxOID npcID) : npcID(npcID) {}

    PlxOID npcID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxNPC> npc;
    List<Ref<PlxNpcItem>> npcItems;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
