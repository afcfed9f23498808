/*
 * Submits a new friend order as two lists, one for players and one for NPCs, and gets back the
 * friend records together with the ids that were turned down.
 */
#pragma once

#include "core/async/Promise.h"
#include "core/collections/List.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxNPC;
class PlxPlayerFriend;

/// The client does not send it.
struct PlxSetFriendOrderSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::SET_FRIEND_ORDER;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Both parameters are lists of PlxOID, so passing the NPC list first would compile and put
    // each set of ids in the wrong field.
    PlxRequest(List<PlxOID> friendPlayerIDs, List<PlxOID> friendNpcIDs)
        : friendPlayerIDs(std::move(friendPlayerIDs)), friendNpcIDs(std::move(friendNpcIDs)) {}

    List<PlxOID> friendPlayerIDs;
    List<PlxOID> friendNpcIDs;  // both lists are in their new order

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
