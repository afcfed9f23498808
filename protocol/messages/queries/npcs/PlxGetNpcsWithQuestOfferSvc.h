/*
 * Defines a message pair tagged with kType, whose request adds no fields and whose answer holds a
 * list of PlxNPC references.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxNPC;

/// The client does not send it.
struct PlxGetNpcsWithQuestOfferSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_NPCS_WITH_QUEST_OFFER;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxNPC>> npcs;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
