#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

struct PlxGame;

/// The client does not send it.
struct PlxGetAllGamesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_ALL_GAMES;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxGame>> games;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
