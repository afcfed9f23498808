/*
 * The request joins a quest id to the id of a parent player quest, and the answer returns one
 * player quest through a Ref.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerQuest;

/// The client does not send it.
struct PlxCreateQuestGameSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::CREATE_QUEST_GAME;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Both arguments are PlxOID, so the compiler does not notice a swap: the quest comes first,
    // the parent second.
    PlxRequest(PlxOID questID, PlxOID parentPlayerQuestId)
        : questID(questID), parentPlayerQuestId(parentPlayerQuestId) {}

    PlxOID questID;
    PlxOID parentPlayerQuestId;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerQuest> playerQuest;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
