#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/players/PlxEncryptedString.h"

namespace pelluna {

struct PlxCheckUsernameSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::CHECK_USERNAME;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(Ref<PlxEncryptedString> username, Ref<PlxEncryptedString> password)
        : username(std::move(username)), password(std::move(password)) {}

    Ref<PlxEncryptedString> username;
    Ref<PlxEncryptedString> password;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
