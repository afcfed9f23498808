#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/players/PlxEncryptedString.h"

namespace pelluna {

/// The client does not send it.
struct PlxSetPasswordSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::SET_PASSWORD;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(Ref<PlxEncryptedString> passwordKey, Ref<PlxEncryptedString> newPassword, bool temporary)
        : passwordKey(std::move(passwordKey)), newPassword(std::move(newPassword)), temporary(temporary) {}

    Ref<PlxEncryptedString> passwordKey;
    Ref<PlxEncryptedString> newPassword;
    bool temporary = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
