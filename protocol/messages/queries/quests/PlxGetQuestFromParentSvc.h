#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxQuest;

struct PlxGetQuestFromParentSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_QUEST_FROM_PARENT;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID parentId, String childHierarchy, String questType, PlxOID playerAvatarID)
        : parentId(parentId),
          childHierarchy(std::move(childHierarchy)),
          questType(std::move(questType)),
          playerAvatarID(playerAvatarID) {}

    PlxOID parentId;
    String childHierarchy;
    String questType;
    PlxOID playerAvatarID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxQuest> quest;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
