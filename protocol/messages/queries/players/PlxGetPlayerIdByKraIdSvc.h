#pragma once

#include <optional>

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// The client does not send it.
struct PlxGetPlayerIdByKraIdSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_ID_BY_KRAID;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(String kraUserId) : kraUserId(std::move(kraUserId)) {}

    String kraUserId;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    std::optional<int64_t> playerId;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
