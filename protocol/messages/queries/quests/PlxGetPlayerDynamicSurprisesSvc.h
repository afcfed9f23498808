#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxPlayerDynamicSurprise;

/// The client does not send it.
struct PlxGetPlayerDynamicSurprisesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_DYNAMIC_SURPRISES;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(int limit, int offset) : limit(limit), offset(offset) {}

    int limit = 0;
    int offset = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerDynamicSurprise>> playerDynamicSurprises;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
