#pragma once

#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// The client does not send it.
struct PlxGetDailyAwardStatusSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_DAILY_AWARD_STATUS;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    bool completeTodayDailyActivity = false;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
