#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerAchievement;

/// The client does not send it.
struct PlxGetPlayerAchievementsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_ACHIEVEMENTS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID playerID) : playerID(playerID) {}

    PlxOID playerID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerAchievement>> playerAchievements;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
