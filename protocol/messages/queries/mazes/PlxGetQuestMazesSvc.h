#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxQuestMazeCriteria;
struct PlxSystemMaze;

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
