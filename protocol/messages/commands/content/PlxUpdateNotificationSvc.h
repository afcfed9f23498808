/*
 * Names one notification by its id and carries no new state for it; PlxAcknowledgeNotificationSvc
 * is the message that adds an accepted flag.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxUpdateNotificationSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::UPDATE_NOTIFICATION;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID playerNotificationID) : playerNotificationID(playerNotificationID) {}

    PlxOID playerNotificationID;

    void Fields(Wire& wire) override;
  };

  // Adds nothing to the base response.
  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
