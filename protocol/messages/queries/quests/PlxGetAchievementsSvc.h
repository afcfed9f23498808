#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxAchievement;

/// The client does not send it.
struct PlxGetAchievementsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_ACHIEVEMENTS;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxAchievement>> achievements;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
