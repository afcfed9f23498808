#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerQuest;

/// action is a PlxGetPlayerQuestAction.
struct PlxGetPlayerQuestsByParentSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_QUESTS_BY_PARENT;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID parentInstanceID, PlxOID parentID, String childHierarchy, String childQuestType, int action)
        : parentInstanceID(parentInstanceID),
          parentID(parentID),
          childHierarchy(std::move(childHierarchy)),
          childQuestType(std::move(childQuestType)),
          action(action) {}

    PlxOID parentInstanceID;
    PlxOID parentID;
    String childHierarchy;
    String childQuestType;
    int action = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerQuest>> playerQuests;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
