#pragma once

#include "protocol/messages/PlxClientService.h"

namespace pelluna {

struct PlxCaptcha;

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
