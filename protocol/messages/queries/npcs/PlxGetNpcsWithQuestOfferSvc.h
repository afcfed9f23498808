#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/world/PlxNPC.h"

namespace pelluna {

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
