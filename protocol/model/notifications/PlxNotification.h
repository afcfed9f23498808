#pragma once

#include "protocol/model/PlxZqObject.h"
#include "protocol/model/notifications/PlxNotificationCategory.h"

namespace pelluna {

/// A kind of notification.
class PlxNotification : public PlxZqObject {
 public:
  Ref<PlxNotificationCategory> notificationCategory;
  int notificationType = 0;  ///< One of PlxNotificationTypes.
  bool requiresEmail = false;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
