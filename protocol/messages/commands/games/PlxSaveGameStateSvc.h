/*
 * Sends a game's state as a string, with a score and play time, and gets back a playerGameStateID,
 * the id by which PlxLoadGameSvc and PlxSendGameSvc name a saved game.
 */
#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxSaveGameStateSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::SAVE_GAME_STATE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID gameID, PlxOID gameStateType, String state, int score, int playTime)
        : gameID(gameID), gameStateType(gameStateType), state(std::move(state)), score(score), playTime(playTime) {}

    PlxOID gameID;
    PlxOID gameStateType;
    String state;
    // A full int, unlike the int16_t score in PlxEndGameSvc, so 40000 fits here but not there.
    int score = 0;
    int playTime = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    PlxOID playerGameStateID;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
