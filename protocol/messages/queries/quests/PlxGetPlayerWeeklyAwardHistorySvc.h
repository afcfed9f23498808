#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxPlayerWeeklyAward;

/// The client does not send it.
struct PlxGetPlayerWeeklyAwardHistorySvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_WEEKLY_AWARD_HISTORY;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerWeeklyAward>> playerWeeklyAwards;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
