#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxQuest;

/// The client does not send it.
struct PlxGetQuestsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_QUESTS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID npcID, String questType) : npcID(npcID), questType(std::move(questType)) {}

    PlxOID npcID;
    String questType;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxQuest>> quests;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
