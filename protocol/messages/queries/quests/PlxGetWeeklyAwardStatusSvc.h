#pragma once

#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxPlayerWeeklyAward;

/// The client does not send it.
struct PlxGetWeeklyAwardStatusSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_WEEKLY_AWARD_STATUS;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerWeeklyAward> playerWeeklyAward;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
