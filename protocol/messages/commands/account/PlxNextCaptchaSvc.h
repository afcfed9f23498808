#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/messages/commands/account/PlxCaptcha.h"

namespace pelluna {

/// The client does not send it.
struct PlxNextCaptchaSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::NEXT_CAPTCHA;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxCaptcha> captcha;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
