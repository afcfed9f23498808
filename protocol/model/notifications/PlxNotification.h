#pragma once

#include "protocol/model/PlxZqObject.h"

namespace pelluna {

class PlxNotificationCategory;

/// A kind of notification.
class PlxNotification : public PlxZqObject {
 public:
  Ref<PlxNotificationCategory> notificationCategory;
  int notificationType = 0;  ///< One of PlxNotificationTypes.
  bool requiresEmail = false;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
