#pragma once

#include "core/async/Promise.h"
#include "core/collections/List.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayer;

struct PlxFindPlayerByNicknameSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::FIND_PLAYER_BY_NICKNAME;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(String nickname, int page, int pageSize, int sequence)
        : nickname(std::move(nickname)), page(page), pageSize(pageSize), sequence(sequence) {}

    String nickname;  // the world name searched for
    int page = 0;
    int pageSize = 0;
    int sequence = 0;  // the number that the player enters beside the world name

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayer>> players;
    List<PlxOID> onlineStatuses;  // the online status of each player, in the same order

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
