#include "client/services/reference/CMSServices.h"

#include "protocol/messages/queries/messages/PlxGetCmsNotificationsSvc.h"

namespace pelluna {

Promise<List<Ref<PlxNotification>>> CMSServices::GetNotifications() {
  if (!notificationRequest || notificationRequest.IsRejected()) notificationRequest = FetchNotifications();
  co_await notificationRequest;
  co_return notifications;
}

Promise<> CMSServices::FetchNotifications() {
  notifications = (co_await Call<PlxGetCmsNotificationsSvc>())->notifications;
}

Ref<PlxNotification> CMSServices::Notification(int notificationType) const {
  return notifications.Find([&](const auto& kind) { return kind->notificationType == notificationType; });
}

}  // namespace pelluna
