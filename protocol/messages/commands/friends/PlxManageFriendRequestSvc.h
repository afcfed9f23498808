#pragma once

#include <optional>

#include "core/async/Promise.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerFriend;

/// The client does not send it.
struct PlxManageFriendRequestSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::MANAGE_FRIEND_REQUEST;

  // Values of action.
  static constexpr int SEND_REQUEST = 0;
  static constexpr int REMOVE_REQUEST = 1;
  static constexpr int ACCEPT_REQUEST = 2;
  static constexpr int DECLINE_REQUEST = 3;
  static constexpr int ACKNOWLEDGE_REQUEST_ACCEPTED = 4;
  static constexpr int ACKNOWLWDGE_REQUEST_REJECTED = 5;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID friendPlayerID, std::optional<int> action, String comment, PlxOID sendObjectID, String message)
        : friendPlayerID(friendPlayerID),
          action(action),
          comment(std::move(comment)),
          sendObjectID(sendObjectID),
          message(std::move(message)) {}

    PlxOID friendPlayerID;      // the other player
    std::optional<int> action;  // one of the friend request actions
    String comment;
    PlxOID sendObjectID;
    String message;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerFriend> playerFriend;  // the friendship as it now stands
    PlxOID onlineStatus;                // the other player's online status

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
