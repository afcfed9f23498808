/*
 * Requests one page of the friend list, with a flag sent along beside the paging values.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

class PlxPlayerFriend;

/// The client does not send it.
struct PlxGetFriendListSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_FRIEND_LIST;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The bool comes first, and an int converts to it silently: PlxRequest(2, 50, 0) gives
    // findableFlag true, page 50 and pageSize 0.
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
