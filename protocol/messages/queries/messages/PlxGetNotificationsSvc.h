/*
 * Defines a message pair that sends one notification category id and gets back a list of
 * PlxPlayerNotification references.
 */
#pragma once

#include "core/collections/List.h"
#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxPlayerNotification;

/// The client does not send it.
struct PlxGetNotificationsSvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_NOTIFICATIONS;

  struct PlxRequest : PlxClientService::PlxRequest {
    PlxRequest() = default;
    // Takes a category id, not a notification id; both are PlxOID values, so the compiler cannot
    // catch a mix-up.
    explicit PlxRequest(PlxOID notificationCategoryID) : notificationCategoryID(notificationCategoryID) {}

    PlxOID notificationCategoryID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    List<Ref<PlxPlayerNotification>> playerNotifications;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
