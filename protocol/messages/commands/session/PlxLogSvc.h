#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// Its answer has no fields. The client does not send it.
struct PlxLogSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::LOG;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(String message) : message(std::move(message)) {}

    String message;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
