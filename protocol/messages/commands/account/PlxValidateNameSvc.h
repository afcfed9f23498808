#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// Runs a name through the word filter, which answers "..." for one that it refuses.
struct PlxValidateNameSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::VALIDATE_NAME;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(String name) : name(std::move(name)) {}

    String name;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    String filterName;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
