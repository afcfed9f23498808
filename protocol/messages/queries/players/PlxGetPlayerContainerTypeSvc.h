#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxPlayerContainerType;

/// The client does not send it.
struct PlxGetPlayerContainerTypeSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_CONTAINER_TYPE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(bool isUserStore) : isUserStore(isUserStore) {}

    bool isUserStore = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerContainerType>> playerContainerTypes;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
