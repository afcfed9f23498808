#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxPlayerStatsType;

struct PlxGetStatsTypeSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_STATS_TYPE;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerStatsType>> playerStatsTypes;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
