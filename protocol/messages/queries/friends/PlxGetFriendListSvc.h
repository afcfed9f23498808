#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/social/PlxPlayerFriend.h"

namespace pelluna {

/// The client does not send it.
struct PlxGetFriendListSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_FRIEND_LIST;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(bool findableFlag, int page, int pageSize)
        : findableFlag(findableFlag), page(page), pageSize(pageSize) {}

    bool findableFlag = false;
    int page = 0;
    int pageSize = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerFriend>> playerFriends;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
