#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/social/PlxPlayerFriend.h"
#include "protocol/model/world/PlxNPC.h"

namespace pelluna {

/// The client does not send it.
struct PlxReorderFriendsOrdinalSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::REORDER_FRIENDS_ORDINAL;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(List<PlxOID> friendIDs) : friendIDs(std::move(friendIDs)) {}

    List<PlxOID> friendIDs;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerFriend>> playerFriends;
    List<PlxOID> nonfriendPlayerIDs;
    List<Ref<PlxNPC>> friendNPCs;
    List<PlxOID> invalidNpcIDs;
    List<PlxOID> nonfriendNpcIDs;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
