/*
 * Turns server pushes and friends' calls into events for the screens, with a priority queue as the
 * fallback. A push is matched to its kind through the CMS data, then either offered to the
 * listeners of that kind or queued at once. A listener may hand a notice back by answering false,
 * which puts it in the queue as well. Friends' calls arrive through FriendServices instead, and
 * have no such way back.
 */
#include "client/services/social/SystemMessageServices.h"

#include "client/services/reference/CMSServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionStage.h"
#include "protocol/messages/commands/quests/PlxDeclineQuestInviteSvc.h"
#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/messages/world/pushes/PlxNotificationNotify.h"
#include "protocol/model/notifications/PlxNotificationTypes.h"

namespace pelluna {

const SessionStep kSessionStep(SessionStage::Welcome, 50, "SystemMessageServices",
                               [](SessionContext& root, const Ref<PlxPlayer>&) {
                                 root.AddService<SystemMessageServices>()->Initialize();
                               });

namespace {

// Ascending urgency: a shutdown queued after a scheduled event is still the first that Peek
// returns.
enum Priority { kOrdinary, kScheduled, kUrgent };

}  // namespace

void SystemMessageServices::Initialize() {
  // A second call would otherwise register both handlers again, and every notice would be handled
  // twice.
  if (friends) return;
  friends = GetSessionContext()->AddService<FriendServices>();
  friends->FriendSummons.Add(this, &SystemMessageServices::HandleSummons);
  ListenTo(PlxNotificationNotify::kChannel, PushListener(this, &SystemMessageServices::NotificationHandler));
}

void SystemMessageServices::Cleanup() {
  ServiceManager::Cleanup();
  if (friends) friends->FriendSummons.RemoveAll(this);
  // Clearing this lets Initialize subscribe afresh.
  friends = nullptr;
}

void SystemMessageServices::DeclineQuestInvite(PlxOID playerId, PlxOID playerQuestId) {
  // The request takes the quest before the player, the reverse of this method's own order. Both
  // are PlxOIDs, so the compiler would not notice a swap.
  Call<PlxDeclineQuestInviteSvc>(playerQuestId, playerId);
}

template <class Offered, class... Details>
void SystemMessageServices::Offer(const Notice& notice, int priority, const Offered& event, const Details&... details) {
  if (event.IsEmpty()) return queue.Enqueue(notice, priority);
  // The callback holds its own copy of the notice and priority, because a listener may answer long
  // after this method has returned.
  event.Raise(details..., Processed(this, [this, notice, priority](bool processed) {
                if (!processed) queue.Enqueue(notice, priority);
              }));
}

void SystemMessageServices::NotificationHandler(Ref<PlxClientNotify> message) {
  const auto push = message.As<PlxNotificationNotify>();
  const auto body = push->Body();
  const auto kind = GetSessionContext()->AddService<CMSServices>()->Notification(body->oid);
  // A notification that the CMS data does not know is dropped, as is a known kind without a case
  // below.
  if (!kind) return;

  const Notice notice{push, kind->notificationType};
  switch (notice.type) {
    case PlxNotificationTypes::SYSTEM_SHUTDOWN: return Offer(notice, kUrgent, OnSystemShutdown, body->source);
    case PlxNotificationTypes::FORCED_LOGOUT: return Offer(notice, kUrgent, OnForcedLogout);
    case PlxNotificationTypes::SCHEDULED_EVENT:
      return Offer(notice, kScheduled, OnScheduledActivity, body->objectID2, body->quantity);
    // These two have no event of their own, so they wait until someone dequeues them.
    case PlxNotificationTypes::SPECIAL_EVENT:
    case PlxNotificationTypes::SEND_QUEST_INVITE: return queue.Enqueue(notice, kOrdinary);
  }
}

void SystemMessageServices::HandleSummons(Notice notice) {
  if (OnFriendsActivity.IsEmpty()) return queue.Enqueue(notice, kOrdinary);
  // Listeners get no Processed callback here, so a call that has been raised never reaches the
  // queue.
  OnFriendsActivity.Raise(notice.push->Body()->pid, notice.type);
}

}  // namespace pelluna
