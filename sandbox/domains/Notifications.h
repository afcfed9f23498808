#pragma once

#include "protocol/messages/world/pushes/PlxNotificationNotify.h"
#include "protocol/model/notifications/PlxNotificationTypes.h"
#include "sandbox/server/Handler.h"

namespace pelluna::sandbox {

/// The id of a kind of notification, one of PlxNotificationTypes.
PlxOID NotificationId(int kind);

/// A notification about a player, for the caller to fill in further and push.
Ref<PlxNotificationNotify> Notification(int kind, PlxOID about);

/// Tells everyone who is signed in that the servers will shut down, in the words of the warning.
void WarnOfShutdown(Sandbox& sandbox, const String& warning);

}  // namespace pelluna::sandbox
