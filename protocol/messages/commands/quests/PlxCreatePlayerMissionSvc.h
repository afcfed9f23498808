/*
 * Pairs a request that holds a single mission id with an answer that holds one player quest for
 * the mission and a list of them for its steps.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerQuest;

/// The client does not send it.
struct PlxCreatePlayerMissionSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::CREATE_PLAYER_MISSION;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID missionID) : missionID(missionID) {}

    PlxOID missionID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // The mission has the same type as its steps, so only the field it sits in tells them apart.
    Ref<PlxPlayerQuest> playerMission;
    List<Ref<PlxPlayerQuest>> playerMissionSteps;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
