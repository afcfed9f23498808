/*
 * Names a village and the player to invite. The reply carries two invite IDs, one for the sender
 * and one for the receiver.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxSendVillageInviteSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::SEND_VILLAGE_INVITE;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID villageID, PlxOID receiverPlayerID) : villageID(villageID), receiverPlayerID(receiverPlayerID) {}

    PlxOID villageID;
    PlxOID receiverPlayerID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // The two sides have separate IDs of the same type, so take care which one is passed on.
    PlxOID senderVillageInviteID;
    PlxOID receiverVillageInviteID;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
