#pragma once

#include "core/async/Promise.h"
#include "core/collections/List.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerAvatar;
class PlxPlayerItem;

struct PlxGetPlayerAvatarsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_AVATARS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerId, PlxOID playerMazeId, List<PlxOID> filterIDs)
        : playerId(playerId), playerMazeId(playerMazeId), filterIDs(std::move(filterIDs)) {}

    PlxOID playerId;
    PlxOID playerMazeId;
    List<PlxOID> filterIDs;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerAvatar>> avatars;
    List<Ref<PlxPlayerItem>> clothing;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
