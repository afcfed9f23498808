/*
 * Pairs a user's id with a list of ids under its own sync message type; the answer adds no fields.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/world/PlxSyncService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxUpdateUserFriendsSvc : PlxSyncService {
  static constexpr int kType = PlxSyncMessageTypes::UPDATE_USER_FRIENDS;

  struct PlxRequest : PlxSyncService::PlxRequest {
    PlxRequest() = default;
    // The list is taken by value and then moved, so a temporary need not be copied.
    PlxRequest(PlxOID userID, List<PlxOID> friends) : userID(userID), friends(std::move(friends)) {}

    PlxOID userID;
    List<PlxOID> friends;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxSyncService::PlxResponse {};
};

}  // namespace pelluna
