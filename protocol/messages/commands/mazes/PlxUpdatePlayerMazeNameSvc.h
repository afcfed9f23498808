/*
 * Carries a maze id and a name for it; the response adds no fields of its own.
 */
#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxUpdatePlayerMazeNameSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::UPDATE_PLAYER_MAZE_NAME;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The name is taken by value and then moved into the member, so a caller done with its string
    // can pass it with std::move.
    PlxRequest(PlxOID mazeID, String name) : mazeID(mazeID), name(std::move(name)) {}

    PlxOID mazeID;
    String name;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
