#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxCheckCaptchaSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::CHECK_CAPTCHA;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID captchaId, String responseText) : captchaId(captchaId), responseText(std::move(responseText)) {}

    PlxOID captchaId;     // the id of the captcha being answered
    String responseText;  // the text that the player read from the picture

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    bool success = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
