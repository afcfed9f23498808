/*
 * Keeps the friends, friend requests and blocks of players, and answers the calls that read or
 * change them. A friendship is two saved entries, one in each player's list, with the status as
 * that side sees it: after a request the sender holds INVITE_PENDING and the receiver
 * INVITE_RECEIVED. SetStatus writes one side, so whoever changes a friendship calls it for both,
 * while Part clears both at once. A block stands on the blocker's side alone. Answers carry copies
 * made by Describe, which adds the other player's present account data to what is saved.
 */
#include "sandbox/domains/social/Friends.h"

#include "core/text/Text.h"
#include "core/time/Clock.h"
#include "protocol/codec/Wire.h"
#include "protocol/messages/commands/friends/PlxFindPlayerByNicknameSvc.h"
#include "protocol/messages/commands/friends/PlxManageBlockPlayerSvc.h"
#include "protocol/messages/commands/friends/PlxManageFriendRequestSvc.h"
#include "protocol/messages/commands/friends/PlxRemoveFriendSvc.h"
#include "protocol/messages/commands/friends/PlxSuggestFriendsSvc.h"
#include "protocol/messages/commands/session/PlxSummonPlayerToLocationSvc.h"
#include "protocol/messages/queries/friends/PlxGetActiveFriendListSvc.h"
#include "protocol/messages/queries/friends/PlxGetFriendRequestsSvc.h"
#include "protocol/messages/queries/friends/PlxGetOnlineStatusesSvc.h"
#include "protocol/messages/queries/friends/PlxGetPlayerOnlineStatusSvc.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/notifications/PlxNotificationTypes.h"
#include "protocol/model/players/PlxOtherPlayerDetails.h"
#include "protocol/model/social/PlxFriendStatus.h"
#include "protocol/model/social/PlxOnlineStatus.h"
#include "protocol/model/social/PlxPlayerFriend.h"
#include "sandbox/domains/Notifications.h"
#include "sandbox/domains/players/Accounts.h"

namespace pelluna::sandbox {
namespace {

using Kinds = PlxNotificationTypes;
using Online = PlxOnlineStatus::PlxValue;

/// One side of each of a player's friendships, with its status as that side sees it.
struct Friendships : PlxTransportObject {
  static constexpr const char* kName = "friendships";
  List<Ref<PlxPlayerFriend>> entries;

  void Fields(Wire& wire) override { wire(entries); }
};

// Hands out the saved list itself, not a copy, so adding to it or removing from it changes what is
// saved.
List<Ref<PlxPlayerFriend>>& EntriesOf(Sandbox& sandbox, PlxOID player) {
  return sandbox.Saved().Of<Friendships>(player).entries;
}

// Looks only in the player's own list; what the other side holds takes a second call with the two
// swapped. The result is null when there is no entry, and otherwise shares the saved object, so
// writing to it changes the saved entry.
Ref<PlxPlayerFriend> EntryOf(Sandbox& sandbox, PlxOID player, PlxOID other) {
  return EntriesOf(sandbox, player).Find([&](const auto& entry) { return entry->friendPlayerId == other; });
}

// A missing entry has no status, so this is false for null and callers need not check first.
bool Is(const Ref<PlxPlayerFriend>& entry, PlxFriendStatus status) {
  return entry && entry->friendStatus == static_cast<int>(status);
}

// Creates the entry if there is none, and otherwise changes only its status: the id and creation
// date stay those of the first time. It touches the player's side alone and tells nobody.
Ref<PlxPlayerFriend> SetStatus(Sandbox& sandbox, PlxOID player, PlxOID other, PlxFriendStatus status) {
  Ref<PlxPlayerFriend> entry = EntryOf(sandbox, player, other);
  if (!entry) {
    entry = New<PlxPlayerFriend>();
    entry->oid = sandbox.Saved().NewId(PlxZqObjectTypes::PLAYER_FRIEND);
    entry->playerId = player;
    entry->friendPlayerId = other;
    entry->createDate = Clock::UtcNow();
    // The list and this reference share one object, so the status set below reaches the saved
    // entry too.
    EntriesOf(sandbox, player).Add(entry);
  }
  entry->friendStatus = static_cast<int>(status);
  return entry;
}

/// Ends a friendship or a request on both sides. A block stays.
void Part(Sandbox& sandbox, PlxOID player, PlxOID other, int notificationKind) {
  // The first round takes the other out of the player's list, the second the player out of the
  // other's. Each side's block is judged by itself, so one may stay while the opposite entry goes.
  for (const auto& [one, two] : {std::pair(player, other), std::pair(other, player)}) {
    EntriesOf(sandbox, one).RemoveAll([&](const auto& entry) {
      return entry->friendPlayerId == two && !Is(entry, PlxFriendStatus::BLOCKED);
    });
  }
  // Only the other player is told, since the player's own client learns of the change from its
  // call.
  sandbox.Push(other, Notification(notificationKind, player));
}

// Gives only ONLINE or OFFLINE, by whether the player has a login now; the other values that
// kGetStatuses lists do not come from here.
Online OnlineStatusOf(Sandbox& sandbox, PlxOID player) {
  return LoginOf(sandbox, player) ? Online::ONLINE : Online::OFFLINE;
}

// The id counts from one where the enum may start at zero: value 0 becomes 1, value 3 becomes 4.
// The same formula serves the list of statuses and the players' own, so a client can match one to
// the other.
PlxOID IdOf(Online status) { return PlxOID(4, PlxZqObjectTypes::STATUS, 0, static_cast<int>(status) + 1); }

/// The entry with what is true of the other player now.
Ref<PlxPlayerFriend> Describe(Sandbox& sandbox, const Ref<PlxPlayerFriend>& saved) {
  // The fields below hold only for this moment, so they go on a copy and the saved entry stays as
  // it was.
  const Ref<PlxPlayerFriend> entry = Clone(saved);
  const Account& account = AccountOf(sandbox, entry->friendPlayerId);
  entry->friendName = account.worldName;
  entry->acceptVisitors = account.acceptVisitors;
  entry->tradingAllowed = account.tradingAllowed;
  entry->friendOnlineStatusValue = static_cast<int>(OnlineStatusOf(sandbox, entry->friendPlayerId));
  // A request that waits for an answer runs out a week after it was sent, which the list counts from this date;
  // any other entry tells when the other player last signed in.
  entry->friendLastLoginDate = Is(entry, PlxFriendStatus::INVITE_PENDING) ? entry->createDate : account.lastLogin;
  account.Show(*entry);
  return entry;
}

// Picks from the caller's own list the entries with one of the given statuses, in the order they
// were added, and describes each.
List<Ref<PlxPlayerFriend>> DescribeAll(Call& call, const List<PlxFriendStatus>& statuses) {
  return EntriesOf(call.sandbox, call.player)
      .Where([&](const auto& entry) { return statuses.Contains(static_cast<PlxFriendStatus>(entry->friendStatus)); })
      .Select([&](const Ref<PlxPlayerFriend>& entry) { return Describe(call.sandbox, entry); });
}

/// The player takes up the other's request: both are friends, and the other hears of it.
Ref<PlxPlayerFriend> Accept(Sandbox& sandbox, PlxOID player, PlxOID other) {
  // Both sides turn to OK, whichever status they had. The caller's own entry is set last, as that
  // is the one to return.
  SetStatus(sandbox, other, player, PlxFriendStatus::OK);
  sandbox.Push(other, Notification(Kinds::FRIEND_REQUEST_ACCEPTED, player));
  return SetStatus(sandbox, player, other, PlxFriendStatus::OK);
}

// Checks everything before it writes anything, so a refused request leaves both lists untouched. A
// granted one leaves INVITE_PENDING with the player and INVITE_RECEIVED with the other, unless the
// other had asked first.
Ref<PlxPlayerFriend> Ask(Sandbox& sandbox, PlxOID player, PlxOID other) {
  const Ref<PlxPlayerFriend> mine = EntryOf(sandbox, player, other);
  Require(player != other, PlxUserAC::FRIEND_PLAYER_INVALID);
  Require(!Is(mine, PlxFriendStatus::OK), PlxUserAC::ALREADY_FRIEND);
  Require(!Is(mine, PlxFriendStatus::INVITE_PENDING), PlxUserAC::FRIEND_REQUEST_PENDING);
  // A block is on the blocker's side only, so this has to look in the other's list rather than in
  // the player's.
  Require(!Is(EntryOf(sandbox, other, player), PlxFriendStatus::BLOCKED), PlxUserAC::FRIEND_REQUEST_BLOCKED);
  // Asked by the other already, as when both ask at once: the two want the same, and are friends.
  if (Is(mine, PlxFriendStatus::INVITE_RECEIVED)) return Accept(sandbox, player, other);
  SetStatus(sandbox, other, player, PlxFriendStatus::INVITE_RECEIVED);
  sandbox.Push(other, Notification(Kinds::FRIEND_REQUEST_PENDING, player));
  return SetStatus(sandbox, player, other, PlxFriendStatus::INVITE_PENDING);
}

// Each action has to fit the status on the caller's side: only the sender, who holds
// INVITE_PENDING, can withdraw a request, and only the receiver, who holds INVITE_RECEIVED, can
// accept or decline it.
const Handler<PlxManageFriendRequestSvc> kManageRequest([](Call& call, auto& request, auto& answer) {
  using Action = PlxManageFriendRequestSvc;
  Sandbox& sandbox = call.sandbox;
  const PlxOID other = request.friendPlayerID;
  // Read before anything changes, and held past the removal: after a withdrawal or a refusal the
  // entry is gone from the list, yet the answer still describes it, with the status it had.
  Ref<PlxPlayerFriend> entry = EntryOf(sandbox, call.player, other);
  if (request.action == Action::SEND_REQUEST) {
    entry = Ask(sandbox, call.player, other);
  } else if (request.action == Action::REMOVE_REQUEST) {
    Require(Is(entry, PlxFriendStatus::INVITE_PENDING), PlxUserAC::NO_PENDING_INVITE);
    Part(sandbox, call.player, other, Kinds::FRIEND_DELETED);
  } else if (request.action == Action::ACCEPT_REQUEST) {
    Require(Is(entry, PlxFriendStatus::INVITE_RECEIVED), PlxUserAC::NO_RECEIVED_INVITE);
    entry = Accept(sandbox, call.player, other);
  } else {
    Require(request.action == Action::DECLINE_REQUEST, PlxUserAC::INVALID_MANAGE_FRIEND_ACTION);
    Require(Is(entry, PlxFriendStatus::INVITE_RECEIVED), PlxUserAC::NO_RECEIVED_INVITE);
    Part(sandbox, call.player, other, Kinds::FRIEND_REQUEST_DECLINED);
  }
  answer.playerFriend = Describe(sandbox, entry);
  answer.onlineStatus = IdOf(OnlineStatusOf(sandbox, other));
});

const Handler<PlxRemoveFriendSvc> kRemove([](Call& call, auto& request, auto&) {
  // An entry of any status will do, so this ends a waiting request as well as a friendship.
  Require(EntryOf(call.sandbox, call.player, request.friendPlayerID), PlxUserAC::INVALID_FRIEND);
  Part(call.sandbox, call.player, request.friendPlayerID, Kinds::FRIEND_DELETED);
});

// Unblocking takes the block away and nothing more: the two are then strangers, free to ask each other again.
const Handler<PlxManageBlockPlayerSvc> kBlock([](Call& call, auto& request, auto&) {
  using Block = PlxManageBlockPlayerSvc;
  Sandbox& sandbox = call.sandbox;
  const PlxOID other = request.friendPlayerID;
  AccountOf(sandbox, other);
  if (request.status == Block::UNBLOCK) {
    const Ref<PlxPlayerFriend> entry = EntryOf(sandbox, call.player, other);
    Require(Is(entry, PlxFriendStatus::BLOCKED), PlxUserAC::FRIEND_ALREADY_UNBLOCKED);
    // Only the caller's entry goes. If the other has blocked the caller too, that block remains in
    // the other's list.
    EntriesOf(sandbox, call.player).RemoveAll([&](const auto& each) { return each == entry; });
    return;
  }
  Require(request.status == Block::BLOCK, PlxAC::INPUT);
  // Parting first clears the friendship or request on both sides, so the block usually starts as a
  // new entry with its own id and date. An earlier block survives the parting and is simply set
  // again.
  Part(sandbox, call.player, other, Kinds::FRIEND_REQUEST_DECLINED);
  SetStatus(sandbox, call.player, other, PlxFriendStatus::BLOCKED);
});

const Handler<PlxGetActiveFriendListSvc> kGetFriends([](Call& call, auto&, auto& answer) {
  // Requests the player has sent are listed among the friends, and count towards the total; those
  // received come from kGetRequests, and blocked players are in neither.
  answer.activeFriends = DescribeAll(call, {PlxFriendStatus::OK, PlxFriendStatus::INVITE_PENDING});
  answer.totalFriends = answer.activeFriends.Count();
});

const Handler<PlxGetFriendRequestsSvc> kGetRequests([](Call& call, auto&, auto& answer) {
  answer.friendRequests = DescribeAll(call, {PlxFriendStatus::INVITE_RECEIVED});
});

const Handler<PlxGetOnlineStatusesSvc> kGetStatuses([](Call&, auto&, auto& answer) {
  for (const Online value : {Online::OFFLINE, Online::APPEAR_OFFLINE, Online::ONLINE, Online::BUSY}) {
    answer.onlineStatuses.Add(New<PlxOnlineStatus>());
    answer.onlineStatuses.Last()->oid = IdOf(value);
    answer.onlineStatuses.Last()->v = value;
  }
});

// The statuses follow the order of the ids asked for, which are sent back beside them so that the
// two lists pair up by position.
const Handler<PlxGetPlayerOnlineStatusSvc> kGetStatus([](Call& call, auto& request, auto& answer) {
  answer.playerIDs = request.playerIDs;
  answer.onlineStatuses =
      request.playerIDs.Select([&](PlxOID player) { return IdOf(OnlineStatusOf(call.sandbox, player)); });
});

const Handler<PlxSuggestFriendsSvc> kSuggest([](Call& call, auto& request, auto& answer) {
  answer.players = List<Ref<PlxOtherPlayerDetails>>::Create();
  for (const PlxOID other : AllPlayers(call.sandbox)) {
    // Any entry in the caller's list rules a player out, be it a friend, a request or a block.
    // Once the answer holds the most asked for, the rest are passed over; a maximum of zero gives
    // an empty list.
    if (other == call.player || EntryOf(call.sandbox, call.player, other) || answer.players.Count() >= request.max)
      continue;
    answer.players.Add(DescribeProfile(call.sandbox, other));
  }
});

// The name matches in any case, but the sequence number must be the same as well. Both answer
// lists are made from the same result, so a player and their status share an index.
const Handler<PlxFindPlayerByNicknameSvc> kFind([](Call& call, auto& request, auto& answer) {
  const List<PlxOID> found = AllPlayers(call.sandbox).Where([&](PlxOID player) {
    const Account& account = AccountOf(call.sandbox, player);
    return Text::ToLower(account.worldName) == Text::ToLower(request.nickname) &&
           account.worldNameSequence == request.sequence;
  });
  answer.players = found.Select([&](PlxOID player) { return DescribePlayer(call.sandbox, player); });
  answer.onlineStatuses = found.Select([&](PlxOID player) { return IdOf(OnlineStatusOf(call.sandbox, player)); });
});

const Handler<PlxSummonPlayerToLocationSvc> kSummon([](Call& call, auto& request, auto&) {
  // The request's action is an index into this list: 0 asks, 1 accepts, 2 rejects and 3 reports a
  // block. Reordering it would change what clients' numbers mean.
  const List<int> kindsByAction{Kinds::SUMMON_PLAYER_TO_LOCATION, Kinds::SUMMON_PLAYER_TO_LOCATION_ACCEPTED,
                                Kinds::SUMMON_PLAYER_TO_LOCATION_REJECTED, Kinds::SUMMON_PLAYER_TO_LOCATION_BLOCKED};
  // Has to come before the lookup below, which would otherwise use an index the client chose
  // freely.
  Require(kindsByAction.HasIndex(request.action), PlxAC::INPUT);
  Require(FriendsOf(call.sandbox, call.player).Contains(request.notifiedPlayerID), PlxUserAC::INVALID_FRIEND);
  call.sandbox.Push(request.notifiedPlayerID, Notification(kindsByAction[request.action], call.player));
});

}  // namespace

// Counts only entries at OK, so requests in either direction and blocks are left out. The result
// is a new list of ids, apart from the saved one.
List<PlxOID> FriendsOf(Sandbox& sandbox, PlxOID player) {
  return EntriesOf(sandbox, player)
      .Where([](const auto& entry) { return Is(entry, PlxFriendStatus::OK); })
      .Select([](const auto& entry) { return entry->friendPlayerId; });
}

void EndFriendships(Sandbox& sandbox, PlxOID player) {
  for (const auto& entry : EntriesOf(sandbox, player))
    Part(sandbox, player, entry->friendPlayerId, Kinds::FRIEND_DELETED);
}

// Reads the status when it is called, so a login must already have been added or dropped by then,
// or friends hear the old status. One notification is made and shared by all the pushes.
void AnnounceOnlineStatus(Sandbox& sandbox, PlxOID player) {
  const auto push = Notification(Kinds::STATUS_CHANGED, player);
  push->Body()->objectID = IdOf(OnlineStatusOf(sandbox, player));
  for (const PlxOID other : FriendsOf(sandbox, player)) sandbox.Push(other, push);
}

}  // namespace pelluna::sandbox
