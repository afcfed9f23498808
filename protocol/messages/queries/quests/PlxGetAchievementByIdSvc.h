#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxAchievement;

/// The client does not send it.
struct PlxGetAchievementByIdSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_ACHIEVEMENT_BY_ID;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID achievementId) : achievementId(achievementId) {}

    PlxOID achievementId;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxAchievement> achievement;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
