#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxQuest;

struct PlxGetQuestAllFromParentSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_QUEST_ALL_FROM_PARENT;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID parentInstanceId, PlxOID parentId, String childHierarchy, String childQuestType,
               bool returnLocked)
        : parentInstanceId(parentInstanceId),
          parentId(parentId),
          childHierarchy(std::move(childHierarchy)),
          childQuestType(std::move(childQuestType)),
          returnLocked(returnLocked) {}

    PlxOID parentInstanceId;
    PlxOID parentId;
    String childHierarchy;
    String childQuestType;
    bool returnLocked = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxQuest>> quests;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
