/*
 * Defines the lookup of one group member, found by a group id together with a player id.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerGroupMember;

/// The client does not send it.
struct PlxFindPrivateChatGroupMemberSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::FIND_PRIVATE_CHAT_GROUP_MEMBER;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Two parameters of the same type make a swap invisible to the compiler; the group id comes
    // first.
    PlxRequest(PlxOID playerChatGroupId, PlxOID playerId) : playerChatGroupId(playerChatGroupId), playerId(playerId) {}

    PlxOID playerChatGroupId;
    PlxOID playerId;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // The type is only forward-declared above, so code that reads the member must include its
    // header.
    Ref<PlxPlayerGroupMember> playerChatGroupMember;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
