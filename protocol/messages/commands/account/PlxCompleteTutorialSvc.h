#pragma once

#include "protocol/messages/PlxClientService.h"

namespace pelluna {

struct PlxCompleteTutorialSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::COMPLETE_TUTORIAL;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(bool completed) : completed(completed) {}

    bool completed = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    bool isUpdated = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
