#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerQuest;

struct PlxGetPlayerMissionDetailSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_MISSION_DETAIL;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID playerMissionID) : playerMissionID(playerMissionID) {}

    PlxOID playerMissionID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerQuest> playerMission;
    List<Ref<PlxPlayerQuest>> playerMissionSteps;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
