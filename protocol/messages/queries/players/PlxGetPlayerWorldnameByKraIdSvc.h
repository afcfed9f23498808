#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// The client does not send it.
struct PlxGetPlayerWorldnameByKraIdSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_WORLDNAME_BY_KRAID;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(String kraToken) : kraToken(std::move(kraToken)) {}

    String kraToken;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    String worldName;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
