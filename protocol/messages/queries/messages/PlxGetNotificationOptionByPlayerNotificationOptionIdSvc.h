/*
 * Defines a message pair that sends the id of one player notification option and gets back one
 * PlxPlayerNotificationOption reference.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerNotificationOption;

/// The client does not send it.
struct PlxGetNotificationOptionByPlayerNotificationOptionIdSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_NOTIFICATION_OPTION_BY_PLAYER_NOTIFICATION_OPTION_ID;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Inside the parentheses the name means the parameter, outside them the member, so the equal
    // names do not clash.
    explicit PlxRequest(PlxOID playerNotificationOptionID) : playerNotificationOptionID(playerNotificationOptionID) {}

    PlxOID playerNotificationOptionID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxPlayerNotificationOption> playerNotificationOption;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
