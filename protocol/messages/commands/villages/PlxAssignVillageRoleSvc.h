/*
 * Defines the request that ties a player to a role in a village, with a reply that adds nothing to
 * its base.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxAssignVillageRoleSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::ASSIGN_VILLAGE_ROLE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Takes three IDs of one type, so a swapped pair still compiles. The order is player, village,
    // role.
    PlxRequest(PlxOID playerID, PlxOID villageID, PlxOID villageRoleID)
        : playerID(playerID), villageID(villageID), villageRoleID(villageRoleID) {}

    PlxOID playerID;
    PlxOID villageID;
    PlxOID villageRoleID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
