#pragma once

#include "client/services/social/FriendServices.h"
#include "protocol/util/PlxPriorityQueue.h"

namespace pelluna {

/// Offers the server's notices and the friends' calls to whatever shows them, and queues those that nobody takes.
class SystemMessageServices : public ServiceManager {
 public:
  /// Called with false, it queues the notice as if nobody had listened.
  using Processed = CallbackDelegate<bool>;

  /// With the warning's text.
  Event<String, Processed> OnSystemShutdown;
  /// The account has signed in elsewhere.
  Event<Processed> OnForcedLogout;
  /// With the friend and the kind of notification.
  Event<PlxOID, int> OnFriendsActivity;
  /// With the event's template and the kind of activity.
  Event<PlxOID, int, Processed> OnScheduledActivity;

  void Initialize();
  void Cleanup() override;

  // The most urgent notice; none when there is none.
  Notice Peek() const { return queue.Peek(); }
  Notice Dequeue() { return queue.Dequeue(); }

  void DeclineQuestInvite(PlxOID playerId, PlxOID playerQuestId);

 private:
  void NotificationHandler(Ref<PlxClientNotify> message);
  void HandleSummons(Notice notice);
  template <class Offered, class... Details>
  void Offer(const Notice& notice, int priority, const Offered& event, const Details&... details);

  PlxPriorityQueue<Notice> queue;
  Weak<FriendServices> friends;
};

}  // namespace pelluna
