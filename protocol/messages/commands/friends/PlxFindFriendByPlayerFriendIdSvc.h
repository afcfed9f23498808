/*
 * Fetches one friendship record by its own id; the reply carries the record itself.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerFriend;

/// The client does not send it.
struct PlxFindFriendByPlayerFriendIdSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::FIND_FRIEND_BY_PLAYER_FRIEND_ID;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID playerFriendID) : playerFriendID(playerFriendID) {}

    // This is the id PlxDeleteFriendByPlayerFriendIdSvc also takes, not the player id used by
    // PlxRemoveFriendSvc.
    PlxOID playerFriendID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerFriend> playerFriend;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
