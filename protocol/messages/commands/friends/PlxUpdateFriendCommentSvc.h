/*
 * Replaces the comment kept on a friend, who is named by player id; the reply brings back no
 * fields of its own.
 */
#pragma once

#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxUpdateFriendCommentSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::UPDATE_FRIEND_COMMENT;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID friendPlayerID, String comment) : friendPlayerID(friendPlayerID), comment(std::move(comment)) {}

    PlxOID friendPlayerID;
    // An empty string is still handed to the wire, since the field list does not test for it.
    String comment;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
