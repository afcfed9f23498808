/*
 * Defines the exchange for rejoining a group by its id, answered like an accepted invite with a
 * list of group members.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerGroupMember;

/// The client does not send it.
struct PlxRejoinPrivateChatGroupSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::REJOIN_PRIVATE_CHAT_GROUP;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The player is not a parameter here, unlike in the accept request; explicit keeps a lone id
    // from converting into a request.
    explicit PlxRequest(PlxOID playerChatGroupId) : playerChatGroupId(playerChatGroupId) {}

    PlxOID playerChatGroupId;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerGroupMember>> playerChatGroupMembers;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
