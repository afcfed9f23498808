/*
 * Pairs a request that names a village and the player who sent the invite with a reply that adds
 * no fields of its own.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxAcceptVillageInviteSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::ACCEPT_VILLAGE_INVITE;

  struct PlxRequest : PlxClientService::PlxRequest {
    // Declared by hand, since the constructor below suppresses the implicit one.
    PlxRequest() = default;
    PlxRequest(PlxOID villageID, PlxOID senderPlayerID) : villageID(villageID), senderPlayerID(senderPlayerID) {}

    PlxOID villageID;
    PlxOID senderPlayerID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
