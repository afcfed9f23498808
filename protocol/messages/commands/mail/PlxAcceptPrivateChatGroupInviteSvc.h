/*
 * Defines the exchange for accepting a group invite: the request names the group and the player by
 * id, and the response carries a list of group members.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerGroupMember;

/// The client does not send it.
struct PlxAcceptPrivateChatGroupInviteSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::ACCEPT_PRIVATE_CHAT_GROUP_INVITE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Both parameters are PlxOID, so swapped arguments still compile; the group comes first.
    PlxRequest(PlxOID playerChatGroupId, PlxOID playerID) : playerChatGroupId(playerChatGroupId), playerID(playerID) {}

    PlxOID playerChatGroupId;
    PlxOID playerID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerGroupMember>> playerChatGroupMembers;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
