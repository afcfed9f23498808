/*
 * Names an NPC and a player's item together with a yes-or-no flag, and gets back a list of player
 * items.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerItem;

/// The client does not send it.
struct PlxManageNpcFriendRequestSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::MANAGE_NPC_FRIEND_REQUEST;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // The NPC comes before the item. Both are PlxOID, so the compiler does not catch a swap.
    PlxRequest(PlxOID npcID, PlxOID playerItemID, bool friendRequest)
        : npcID(npcID), playerItemID(playerItemID), friendRequest(friendRequest) {}

    PlxOID npcID;
    PlxOID playerItemID;
    // False until set, as a plain bool would otherwise start with an undefined value.
    bool friendRequest = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerItem>> playerItems;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
