#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerWeeklyAward;

/// The client does not send it.
struct PlxGetWeeklyAwardStatusByPlayerWeeklyAwardIdSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_WEEKLY_AWARD_STATUS_BY_PLAYER_WEEKLY_AWARD_ID;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID playerWeeklyAwardId) : playerWeeklyAwardId(playerWeeklyAwardId) {}

    PlxOID playerWeeklyAwardId;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerWeeklyAward> playerWeeklyAward;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
