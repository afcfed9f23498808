/*
 * Defines a message pair that asks for one PlxPlayerNotification by the id in the request.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerNotification;

/// The client does not send it.
struct PlxGetNotificationByPlayerNotificationIdSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_NOTIFICATION_BY_PLAYER_NOTIFICATION_ID;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID playerNotificationID) : playerNotificationID(playerNotificationID) {}

    PlxOID playerNotificationID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    // Refers to a type that is merely declared in this header; include its full definition before
    // reading its members.
    Ref<PlxPlayerNotification> playerNotification;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
