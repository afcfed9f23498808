#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxCommunityMaze;
struct PlxCommunityMazeCriteria;

/// The client does not send it.
struct PlxGetCommunityMazesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_COMMUNITY_MAZES;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(Ref<PlxCommunityMazeCriteria> searchCriteria) : searchCriteria(std::move(searchCriteria)) {}

    Ref<PlxCommunityMazeCriteria> searchCriteria;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxCommunityMaze>> mazes;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
