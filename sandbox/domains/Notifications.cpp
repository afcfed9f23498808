/*
 * Lists the kinds of notification for the client and builds pushes of those kinds. The list and
 * the pushes both take their ids from NotificationId, which is how a push refers to a kind that
 * the client has been told of.
 */
#include "sandbox/domains/Notifications.h"

#include "core/time/Clock.h"
#include "protocol/messages/queries/messages/PlxGetCmsNotificationsSvc.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/notifications/PlxNotification.h"
#include "sandbox/domains/players/Accounts.h"

namespace pelluna::sandbox {
namespace {

// The highest kind that the list names; a kind with a greater number would be left out of it.
constexpr int kKindCount = PlxNotificationTypes::QUEST_OWNERSHIP_ACQUIRED;

const Handler<PlxGetCmsNotificationsSvc> kGetKinds([](Call&, auto&, auto& answer) {
  for (int kind = 1; kind <= kKindCount; ++kind) {
    const auto notification = New<PlxNotification>();
    notification->oid = NotificationId(kind);
    notification->notificationType = kind;
    answer.notifications.Add(notification);
  }
});

}  // namespace

PlxOID NotificationId(int kind) {
  // Two kinds have fixed ids of their own. The others carry the kind as the last part of the id.
  if (kind == PlxNotificationTypes::AWARD_OFFERRED) return PlxNotificationNotify::awardOffered;
  if (kind == PlxNotificationTypes::SEND_QUEST_INVITE) return PlxNotificationNotify::sendQuestInvite;
  return PlxOID(4, PlxZqObjectTypes::NOTIFICATION, 0, kind);
}

Ref<PlxNotificationNotify> Notification(int kind, PlxOID about) {
  const auto push = New<PlxNotificationNotify>();
  push->Body()->oid = NotificationId(kind);
  push->Body()->pid = about;
  push->Body()->currentServerTime = Clock::UtcNow();
  return push;
}

void WarnOfShutdown(Sandbox& sandbox, const String& warning) {
  const auto push = Notification(PlxNotificationTypes::SYSTEM_SHUTDOWN, {});
  push->Body()->source = warning;
  // One push serves all players, so nothing in it may be set for a single player.
  for (const PlxOID player : AllPlayers(sandbox)) {
    if (LoginOf(sandbox, player)) sandbox.Push(player, push);
  }
}

}  // namespace pelluna::sandbox
