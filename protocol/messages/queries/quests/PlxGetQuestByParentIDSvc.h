#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxQuest;

/// The client does not send it.
struct PlxGetQuestByParentIDSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_QUEST_BY_PARENT_ID;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID parentID, String questType) : parentID(parentID), questType(std::move(questType)) {}

    PlxOID parentID;
    String questType;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxQuest>> quests;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
