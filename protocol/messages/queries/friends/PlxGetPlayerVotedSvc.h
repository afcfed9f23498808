#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxPlayerVoted;

/// The client does not send it.
struct PlxGetPlayerVotedSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PLAYER_VOTED;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(bool active, bool unRedeemed) : active(active), unRedeemed(unRedeemed) {}

    bool active = false;
    bool unRedeemed = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerVoted>> playerVotes;
    int remainingTime_Seconds = 0;
    int myCurrentRank = 0;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
