#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxDeleteFriendByPlayerFriendIdSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::DELETE_FRIEND_BY_PLAYER_FRIEND_ID;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID playerFriendID) : playerFriendID(playerFriendID) {}

    PlxOID playerFriendID;  // the friendship record's id

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
