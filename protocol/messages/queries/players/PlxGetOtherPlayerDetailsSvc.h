#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxOtherPlayerDetails;

struct PlxGetOtherPlayerDetailsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_OTHER_PLAYER_DETAILS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID playerID) : playerID(playerID) {}

    PlxOID playerID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxOtherPlayerDetails> otherPlayerDetails;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
