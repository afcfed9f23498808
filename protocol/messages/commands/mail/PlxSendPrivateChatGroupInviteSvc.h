/*
 * Defines the exchange for inviting one player to an existing group, with a response that adds
 * nothing.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxSendPrivateChatGroupInviteSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::SEND_PRIVATE_CHAT_GROUP_INVITE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Group first, then the invited player; both are PlxOID, so the compiler does not catch a
    // swap.
    PlxRequest(PlxOID playerChatGroupId, PlxOID playerId) : playerChatGroupId(playerChatGroupId), playerId(playerId) {}

    PlxOID playerChatGroupId;
    PlxOID playerId;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
