/*
 * Submits friend ids as one ordered list and receives friend records for players and NPCs, with
 * further lists for ids that did not match a friend or a valid NPC.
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
    // Ids reported back here and in the two NPC id lists are bare ids, since no friend record
    // accompanies them.
    List<PlxOID> nonfriendPlayerIDs;
    List<Ref<PlxNPC>> friendNPCs;
    List<PlxOID> invalidNpcIDs;
    List<PlxOID> nonfriendNpcIDs;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
