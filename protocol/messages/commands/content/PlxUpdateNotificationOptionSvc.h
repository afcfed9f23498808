/*
 * Names one notification option by its id. No new setting travels with it, as the id is the sole
 * field that the request adds.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxUpdateNotificationOptionSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::UPDATE_NOTIFICATION_OPTION;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    explicit PlxRequest(PlxOID playerNotificationOptionID) : playerNotificationOptionID(playerNotificationOptionID) {}

    PlxOID playerNotificationOptionID;

    void Fields(Wire& wire) override;
  };

  // Adds no fields, so it returns no updated option.
  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
