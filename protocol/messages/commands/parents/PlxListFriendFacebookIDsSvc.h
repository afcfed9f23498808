/*
 * Answers a request that adds no fields with a list of friends' Facebook ids.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// The client does not send it.
struct PlxListFriendFacebookIDsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::LIST_FRIEND_FACEBOOK_IDS;

  struct PlxRequest : PlxClientService::PlxRequest {};

  struct PlxResponse : PlxClientService::PlxResponse {
    // Has the same list type that PlxListPlayerAccountsByFacebookIDsSvc takes in its request.
    List<String> friendFacebookIDs;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
