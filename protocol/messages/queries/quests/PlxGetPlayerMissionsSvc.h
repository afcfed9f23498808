#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerQuest;

/// action is a PlxGetPlayerQuestAction.
struct PlxGetPlayerMissionsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_MISSIONS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(int limit, int offset, int action, List<String> hierarchies)
        : limit(limit), offset(offset), action(action), hierarchies(std::move(hierarchies)) {}

    int limit = 0;
    int offset = 0;
    int action = 0;
    List<String> hierarchies;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerQuest>> playerMissions;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
