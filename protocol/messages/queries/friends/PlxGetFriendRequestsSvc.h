/*
 * Fetches friend requests with a call that takes no parameters and answers with a list.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxPlayerFriend;

struct PlxGetFriendRequestsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_FRIEND_REQUESTS;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    // The entries are PlxPlayerFriend objects, the same type that the friend lists carry.
    List<Ref<PlxPlayerFriend>> friendRequests;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
