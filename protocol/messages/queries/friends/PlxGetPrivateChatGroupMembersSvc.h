#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerGroupMember;

/// The client does not send it.
struct PlxGetPrivateChatGroupMembersSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_PRIVATE_CHAT_GROUP_MEMBERS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID playerChatGroupId) : playerChatGroupId(playerChatGroupId) {}

    PlxOID playerChatGroupId;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerGroupMember>> playerChatPrivateGroupMembers;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
