/*
 * Has the same shape as the friends update, a user's id and a list of ids, but a separate message
 * type keeps the two lists apart; the answer adds no fields.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/world/PlxSyncService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxUpdateUserGroupsSvc : PlxSyncService {
  static constexpr int kType = PlxSyncMessageTypes::UPDATE_USER_GROUPS;

  struct PlxRequest : PlxSyncService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID userID, List<PlxOID> groups) : userID(userID), groups(std::move(groups)) {}

    PlxOID userID;
    List<PlxOID> groups;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxSyncService::PlxResponse {};
};

}  // namespace pelluna
