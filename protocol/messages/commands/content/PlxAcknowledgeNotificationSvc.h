/*
 * Reports the player's reply to one notification, accepted or not. The response has no fields of
 * its own to say how it went.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxAcknowledgeNotificationSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::ACKNOWLEDGE_NOTIFICATION;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    PlxRequest(PlxOID playerNotificationID, bool isAccepted)
        : playerNotificationID(playerNotificationID), isAccepted(isAccepted) {}

    PlxOID playerNotificationID;
    // The default is a refusal, so code that uses the default constructor must set this to accept.
    bool isAccepted = false;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
