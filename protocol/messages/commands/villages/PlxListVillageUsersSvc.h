/*
 * Takes a village ID and gives back its users as a list of player references, with no paging
 * fields on either side.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayer;

/// The client does not send it.
struct PlxListVillageUsersSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::LIST_VILLAGE_USERS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID villageID) : villageID(villageID) {}

    PlxOID villageID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // PlxPlayer is only declared above, so code that reads an element's members must include its
    // header.
    List<Ref<PlxPlayer>> villageUsers;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
