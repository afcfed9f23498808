/*
 * Defines a player's rating of a maze, with a response that adds nothing.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxRatePlayerMazeSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::RATE_PLAYER_MAZE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The player comes before the maze. An int variable passed as the rating is narrowed to
    // int16_t, which holds -32768 to 32767.
    PlxRequest(PlxOID playerID, PlxOID mazeID, int16_t rating) : playerID(playerID), mazeID(mazeID), rating(rating) {}

    PlxOID playerID;
    PlxOID mazeID;
    int16_t rating = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
