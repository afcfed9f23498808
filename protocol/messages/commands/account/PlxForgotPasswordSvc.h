#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxEncryptedString;

/// The client does not send it.
struct PlxForgotPasswordSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::FORGOT_PASSWORD;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(Ref<PlxEncryptedString> loginID, Ref<PlxEncryptedString> emailAddress)
        : loginID(std::move(loginID)), emailAddress(std::move(emailAddress)) {}

    Ref<PlxEncryptedString> loginID;
    Ref<PlxEncryptedString> emailAddress;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    bool notificationSent = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
