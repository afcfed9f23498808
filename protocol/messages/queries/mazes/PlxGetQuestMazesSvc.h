#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/messages/commands/mazes/PlxQuestMazeCriteria.h"
#include "protocol/messages/commands/mazes/PlxSystemMaze.h"

namespace pelluna {

/// The client does not send it.
struct PlxGetQuestMazesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_QUEST_MAZES;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(Ref<PlxQuestMazeCriteria> searchCriteria) : searchCriteria(std::move(searchCriteria)) {}

    Ref<PlxQuestMazeCriteria> searchCriteria;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxSystemMaze>> mazes;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
