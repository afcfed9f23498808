#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/awards/PlxPlayerWeeklyAward.h"

namespace pelluna {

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
