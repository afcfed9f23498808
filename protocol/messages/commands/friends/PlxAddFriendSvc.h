/*
 * Asks for a player to be added as a friend, with a comment and an optional status, and returns a
 * playerFriendID.
 */
#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"
#include "protocol/model/social/PlxFriendStatus.h"

namespace pelluna {

/// The client does not send it.
struct PlxAddFriendSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::ADD_FRIEND;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID friendPlayerID, String comment, std::optional<PlxFriendStatus> friendStatus)
        : friendPlayerID(friendPlayerID), comment(std::move(comment)), friendStatus(friendStatus) {}

    PlxOID friendPlayerID;
    String comment;
    // Left empty by the default constructor, which keeps "no status given" apart from every actual
    // status value.
    std::optional<PlxFriendStatus> friendStatus;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    PlxOID playerFriendID;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
