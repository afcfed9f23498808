#pragma once

#include "client/session/ServiceManager.h"
#include "protocol/model/notifications/PlxNotification.h"

namespace pelluna {

/// The server's reference data, which is loaded once and then looked up at once.
class CMSServices : public ServiceManager {
 public:
  /// Callers share one request. After a failure the next one asks again.
  Promise<List<Ref<PlxNotification>>> GetNotifications();
  /// The kind for one of PlxNotificationTypes. None until the kinds have been loaded.
  Ref<PlxNotification> Notification(int notificationType) const;

 private:
  Promise<> FetchNotifications();

  List<Ref<PlxNotification>> notifications;
  Promise<> notificationRequest;
};

}  // namespace pelluna
