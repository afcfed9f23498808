/*
 * Asks for one saved game by its playerGameStateID and gets back a single PlxGameInfo, the record
 * type that PlxListSavedGamesSvc lists.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxGameInfo;

/// The client does not send it.
struct PlxLoadGameSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::LOAD_GAME;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // explicit keeps a bare id from turning into a request by implicit conversion.
    explicit PlxRequest(PlxOID playerGameStateID) : playerGameStateID(playerGameStateID) {}

    PlxOID playerGameStateID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxGameInfo> gameStateInfo;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
