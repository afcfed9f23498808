#pragma once

#include <optional>

#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerInfoTO;

/// The client does not send it. No message type is assigned to it.
struct PlxFinalizeBirthdaySvc : PlxClientService {
  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(std::optional<DateTime> birthDay) : birthDay(birthDay) {}

    std::optional<DateTime> birthDay;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerInfoTO> playerInfoTO;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
