/*
 * Defines the exchange for starting a group from a list of players and a name, answered with the
 * id of the group.
 */
#pragma once

#include "core/collections/List.h"
#include "core/text/String.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxStartPrivateChatGroupSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::START_PRIVATE_CHAT_GROUP;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Takes both arguments by value and moves them into the members, so the caller's own list and
    // string stay intact unless it moves them in.
    PlxRequest(List<PlxOID> playerIds, String groupName)
        : playerIds(std::move(playerIds)), groupName(std::move(groupName)) {}

    List<PlxOID> playerIds;
    String groupName;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    PlxOID playerChatPrivateGroupId;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
