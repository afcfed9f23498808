/*
 * Clears notifications by category: the request names one category id, and the response adds
 * nothing.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// The client does not send it.
struct PlxClearNotificationsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::CLEAR_NOTIFICATIONS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Explicit, because a category id on its own should not pass silently for a request.
    explicit PlxRequest(PlxOID notificationCategoryID) : notificationCategoryID(notificationCategoryID) {}

    PlxOID notificationCategoryID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {};
};

}  // namespace pelluna
