/*
 * Defines the exchange for declining a group invite, with the same pair of ids as the accept
 * request but no group members in return.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxDeclinePrivateChatGroupInviteSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::DECLINE_PRIVATE_CHAT_GROUP_INVITE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerChatGroupId, PlxOID playerID) : playerChatGroupId(playerChatGroupId), playerID(playerID) {}

    PlxOID playerChatGroupId;
    PlxOID playerID;

    void Fields(Wire& wire) override;
  };

  // Adds no members, so it keeps the base class's Fields.
  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
