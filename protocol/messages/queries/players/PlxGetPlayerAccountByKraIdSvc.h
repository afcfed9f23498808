#pragma once

#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerAccount;

/// The client does not send it.
struct PlxGetPlayerAccountByKraIdSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_ACCOUNT_BY_KRAID;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(String kraUserId) : kraUserId(std::move(kraUserId)) {}

    String kraUserId;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerAccount> playerAccount;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
