#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerContainer;

/// The client does not send it.
struct PlxGetPlayerContainerByPlayerSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_CONTAINER_BY_PLAYER;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerID, bool isStore) : playerID(playerID), isStore(isStore) {}

    PlxOID playerID;
    bool isStore = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerContainer>> playerContainers;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
