#pragma once

#include "core/collections/List.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerQuest;

/// The client does not send it.
struct PlxGetPlayerQuestsByQuestIdsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_QUESTS_BY_QUEST_IDS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(List<PlxOID> questIds) : questIds(std::move(questIds)) {}

    List<PlxOID> questIds;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerQuest>> playerQuests;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
