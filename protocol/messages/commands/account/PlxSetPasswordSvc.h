#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxEncryptedString;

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
