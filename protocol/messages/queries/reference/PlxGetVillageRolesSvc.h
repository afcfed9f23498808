/*
 * Fetches the role entries of one village as PlxVillageRolePlayer refs, where
 * PlxGetCmsVillageRolesSvc lists PlxVillageRole and takes no village.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxVillageRolePlayer;

/// The client does not send it.
struct PlxGetVillageRolesSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_VILLAGE_ROLES;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Explicit, so that a bare id is not silently turned into a request.
    explicit PlxRequest(PlxOID villageID) : villageID(villageID) {}

    PlxOID villageID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxVillageRolePlayer>> villageRolePlayers;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
