#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/social/PlxPlayerFriend.h"

namespace pelluna {

struct PlxGetFriendRequestsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_FRIEND_REQUESTS;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerFriend>> friendRequests;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
