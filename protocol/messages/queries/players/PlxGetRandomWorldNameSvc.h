#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// The client does not send it.
struct PlxGetRandomWorldNameSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_RANDOM_WORLD_NAME;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(String gender) : gender(std::move(gender)) {}

    String gender;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    String worldName;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
