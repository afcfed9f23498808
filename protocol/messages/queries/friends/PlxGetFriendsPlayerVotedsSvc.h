#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/social/PlxPlayerVoted.h"

namespace pelluna {

/// The client does not send it.
struct PlxGetFriendsPlayerVotedsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_FRIENDS_PLAYER_VOTEDS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(List<PlxOID> friendOIDs) : friendOIDs(std::move(friendOIDs)) {}

    List<PlxOID> friendOIDs;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerVoted>> playerVoteList;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
