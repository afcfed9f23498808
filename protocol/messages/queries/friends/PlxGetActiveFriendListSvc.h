/*
 * Describes the call that fetches one page of active friends, as a type number with a request and
 * a response record. A caller fills the request through its constructor, and each record's Fields,
 * defined in FriendsFields.cpp, passes its members to the codec.
 */
#pragma once

#include "core/async/Promise.h"
#include "core/collections/List.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerFriend;

struct PlxGetActiveFriendListSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_ACTIVE_FRIEND_LIST;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The name is taken by value and then moved into the member. In the initializer the inner
    // filterName is the parameter, which hides the member of the same name.
    PlxRequest(String filterName, int page, int pageSize)
        : filterName(std::move(filterName)), page(page), pageSize(pageSize) {}

    String filterName;
    int page = 0;
    int pageSize = 0;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerFriend>> activeFriends;
    // Arrives as a field of its own and is not derived from the length of activeFriends, so the
    // two can differ when the list holds only one page.
    int totalFriends = 0;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
