/*
 * Defines a message pair that sends one category id and gets back one PlxNotificationCategory
 * reference.
 */
#pragma once

#include "protocol/messages/PlxClientService.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxNotificationCategory;

/// The client does not send it.
struct PlxGetNotificationCategorySvc : PlxClientService {
  static constexpr int kType = PlxUserMessageTypes::GET_NOTIFICATION_CATEGORY;

  struct PlxRequest : PlxClientService::PlxRequest {
    // Declared by hand because the constructor below stops the compiler from supplying a default
    // one.
    PlxRequest() = default;
    explicit PlxRequest(PlxOID notificationCategoryID) : notificationCategoryID(notificationCategoryID) {}

    PlxOID notificationCategoryID;

    void Fields(Wire& wire) override;
  };

  struct PlxResponse : PlxClientService::PlxResponse {
    Ref<PlxNotificationCategory> notificationCategory;

    void Fields(Wire& wire) override;
  };
};

}  // namespace pelluna
