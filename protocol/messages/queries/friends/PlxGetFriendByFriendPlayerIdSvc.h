/*
 * Looks up a single friend by player id; the answer holds one friend object and a status.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerFriend;

/// The client does not send it.
struct PlxGetFriendByFriendPlayerIdSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_FRIEND_BY_FRIEND_PLAYER_ID;

  struct PlxRequest : PlxClientService::PlxRequest {
    // Declaring the constructor below removes the implicit default one, so it is asked for by
    // name.
    PlxRequest() = default;
    explicit PlxRequest(PlxOID friendPlayerID) : friendPlayerID(friendPlayerID) {}

    PlxOID friendPlayerID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerFriend> playerFriend;
    // The status is held as a PlxOID, not as a bool or an enum, so it cannot be tested like a
    // flag.
    PlxOID onlineStatus;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
