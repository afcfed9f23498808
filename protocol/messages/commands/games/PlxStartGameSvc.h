/*
 * Starts a game by id and gets back the game's description with a playerGameHistoryId, a field
 * that PlxGameStage also has.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

// A forward declaration is enough for the Ref below, so this header does not pull in PlxGame.h.
struct PlxGame;

/// The client does not send it.
struct PlxStartGameSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::START_GAME;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID gameId) : gameId(gameId) {}

    PlxOID gameId;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxGame> game;
    PlxOID playerGameHistoryId;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
