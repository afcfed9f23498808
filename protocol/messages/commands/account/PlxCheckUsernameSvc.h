#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxEncryptedString;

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
