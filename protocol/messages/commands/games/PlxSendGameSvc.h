/*
 * Names an object and a saved game by id; the response adds no fields, so it carries no result
 * flag of its own.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxSendGameSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::SEND_GAME;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Both arguments are PlxOIDs, so swapping them still compiles.
    PlxRequest(PlxOID objectID, PlxOID playerGameStateID) : objectID(objectID), playerGameStateID(playerGameStateID) {}

    PlxOID objectID;
    PlxOID playerGameStateID;  // the saved game

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
