/*
 * Lists the message classes of the sync server's calls, of the one-way sync notifications and of
 * the server's pushes, in three separate tables. Each function turns its classes into rows through
 * the Of template of CallClass or NotifyClass and returns a read-only span over them. The rows
 * live in static arrays, so a caller may keep the span and need not free anything. A new message
 * class needs its header included here and a row in the table that fits its kind.
 */
#include <array>

#include "protocol/messages/MessageTables.h"
#include "protocol/messages/world/pushes/PlxAddObjectNotify.h"
#include "protocol/messages/world/pushes/PlxAddPlayerNotify.h"
#include "protocol/messages/world/pushes/PlxChangeObjectNotify.h"
#include "protocol/messages/world/pushes/PlxChangeObjectParentNotify.h"
#include "protocol/messages/world/pushes/PlxChangePlayerNotify.h"
#include "protocol/messages/world/pushes/PlxChangePlayerStatNotify.h"
#include "protocol/messages/world/pushes/PlxChangeWeightNotify.h"
#include "protocol/messages/world/pushes/PlxChatNotify.h"
#include "protocol/messages/world/pushes/PlxDestroyObjectNotify.h"
#include "protocol/messages/world/pushes/PlxEvictNotify.h"
#include "protocol/messages/world/pushes/PlxInterestListNotify.h"
#include "protocol/messages/world/pushes/PlxKickOutFromLocationNotify.h"
#include "protocol/messages/world/pushes/PlxMinimapNotify.h"
#include "protocol/messages/world/pushes/PlxNotificationNotify.h"
#include "protocol/messages/world/pushes/PlxPlayerActionNotify.h"
#include "protocol/messages/world/pushes/PlxPlayerEmoteNotify.h"
#include "protocol/messages/world/pushes/PlxPlayerMoveNotify.h"
#include "protocol/messages/world/pushes/PlxPositionRecapNotify.h"
#include "protocol/messages/world/pushes/PlxRefreshQuestParentNotify.h"
#include "protocol/messages/world/pushes/PlxRemoveObjectNotify.h"
#include "protocol/messages/world/pushes/PlxRemovePlayerNotify.h"
#include "protocol/messages/world/pushes/PlxReserveObjectNotify.h"
#include "protocol/messages/world/pushes/PlxStopNpcNotify.h"
#include "protocol/messages/world/pushes/PlxUpdateNpcsNotify.h"
#include "protocol/messages/world/sync/PlxActionNotify.h"
#include "protocol/messages/world/sync/PlxEmoteNotify.h"
#include "protocol/messages/world/sync/PlxFindPlayerSvc.h"
#include "protocol/messages/world/sync/PlxHeartbeatNotify.h"
#include "protocol/messages/world/sync/PlxMoveNotify.h"
#include "protocol/messages/world/sync/PlxReserveObjectSvc.h"
#include "protocol/messages/world/sync/PlxSyncLoginSvc.h"
#include "protocol/messages/world/sync/PlxSyncLogoutSvc.h"
#include "protocol/messages/world/sync/PlxSyncReLoginSvc.h"
#include "protocol/messages/world/sync/PlxUpdateUserFriendsSvc.h"
#include "protocol/messages/world/sync/PlxUpdateUserGroupsSvc.h"
#include "protocol/messages/world/sync/PlxUpdateUserMaxVisibleSvc.h"

namespace pelluna {

// The rows here are CallClass, for messages that have both a request and a response; one-way
// messages go in the NotifyClass tables below.
std::span<const CallClass> MessageTables::SyncCalls() {
  // static is what keeps the returned span valid: a plain local array would be gone when the
  // function returns. to_array takes the length from the list, here 8 rows, so adding a row needs
  // no count to be changed.
  static constexpr std::array kRows = std::to_array({
      CallClass::Of<PlxSyncLoginSvc>(),
      CallClass::Of<PlxSyncLogoutSvc>(),
      CallClass::Of<PlxSyncReLoginSvc>(),
      CallClass::Of<PlxReserveObjectSvc>(),
      CallClass::Of<PlxFindPlayerSvc>(),
      CallClass::Of<PlxUpdateUserFriendsSvc>(),
      CallClass::Of<PlxUpdateUserGroupsSvc>(),
      CallClass::Of<PlxUpdateUserMaxVisibleSvc>(),
  });
  return kRows;
}

// Some names here are close to those of the pushes: PlxMoveNotify belongs in this table,
// PlxPlayerMoveNotify in Pushes, and the same goes for the action and emote pairs.
std::span<const NotifyClass> MessageTables::SyncNotifications() {
  // constexpr has the rows built at compile time, so no start-up code runs for them and the first
  // call has nothing to initialise.
  static constexpr std::array kRows = std::to_array({
      NotifyClass::Of<PlxMoveNotify>(),
      NotifyClass::Of<PlxActionNotify>(),
      NotifyClass::Of<PlxEmoteNotify>(),
      NotifyClass::Of<PlxHeartbeatNotify>(),
  });
  return kRows;
}

// Shares the row type of SyncNotifications, so the compiler accepts a class in the wrong one of
// the two tables.
std::span<const NotifyClass> MessageTables::Pushes() {
  static constexpr std::array kRows = std::to_array({
      NotifyClass::Of<PlxAddObjectNotify>(),
      NotifyClass::Of<PlxRemoveObjectNotify>(),
      NotifyClass::Of<PlxChangeObjectNotify>(),
      NotifyClass::Of<PlxPlayerMoveNotify>(),
      NotifyClass::Of<PlxRemovePlayerNotify>(),
      NotifyClass::Of<PlxChatNotify>(),
      NotifyClass::Of<PlxPlayerEmoteNotify>(),
      NotifyClass::Of<PlxChangeWeightNotify>(),
      NotifyClass::Of<PlxNotificationNotify>(),
      NotifyClass::Of<PlxInterestListNotify>(),
      NotifyClass::Of<PlxAddPlayerNotify>(),
      NotifyClass::Of<PlxUpdateNpcsNotify>(),
      NotifyClass::Of<PlxStopNpcNotify>(),
      NotifyClass::Of<PlxMinimapNotify>(),
      NotifyClass::Of<PlxPositionRecapNotify>(),
      NotifyClass::Of<PlxPlayerActionNotify>(),
      NotifyClass::Of<PlxEvictNotify>(),
      NotifyClass::Of<PlxReserveObjectNotify>(),
      NotifyClass::Of<PlxChangeObjectParentNotify>(),
      NotifyClass::Of<PlxDestroyObjectNotify>(),
      NotifyClass::Of<PlxChangePlayerStatNotify>(),
      NotifyClass::Of<PlxChangePlayerNotify>(),
      NotifyClass::Of<PlxRefreshQuestParentNotify>(),
      NotifyClass::Of<PlxKickOutFromLocationNotify>(),
  });
  // The array converts to a span that carries its length, 24 rows here, without copying them.
  return kRows;
}

}  // namespace pelluna
