#pragma once

#include "protocol/messages/PlxClientService.h"

namespace pelluna {

/// The client does not send it.
struct PlxStartPrivateChatGroupSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::START_PRIVATE_CHAT_GROUP;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(List<PlxOID> playerIds, String groupName)
        : playerIds(std::move(playerIds)), groupName(std::move(groupName)) {}

    List<PlxOID> playerIds;
    String groupName;

    void Fields(Wire& wire) override { wire(playerIds, groupName); }
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    PlxOID playerChatPrivateGroupId;

    void Fields(Wire& wire) override { wire(playerChatPrivateGroupId); }
  };
};

}  // namespace pelluna
