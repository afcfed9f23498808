#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxSystemMaze;
struct PlxZoneMazeCriteria;

/// The client does not send it.
struct PlxGetZoneMazesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_ZONE_MAZES;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(Ref<PlxZoneMazeCriteria> searchCriteria) : searchCriteria(std::move(searchCriteria)) {}

    Ref<PlxZoneMazeCriteria> searchCriteria;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxSystemMaze>> mazes;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
