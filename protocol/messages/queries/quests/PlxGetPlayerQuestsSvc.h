#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerQuest;

/// The client does not send it.
struct PlxGetPlayerQuestsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_QUESTS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(int limit, int offset, int action, PlxOID npcID)
        : limit(limit), offset(offset), action(action), npcID(npcID) {}

    int limit = 0;
    int offset = 0;
    int action = 0;
    PlxOID npcID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerQuest>> playerQuests;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
