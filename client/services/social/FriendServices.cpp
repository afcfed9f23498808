/*
 * Keeps the player's friend list in the managed collection and keeps it in step with the server,
 * the message inbox and incoming pushes. Init subscribes to the pushes and starts the first loads;
 * after that, the player's own actions go to the server first and change the list once it has
 * answered, while pushes change the list directly. Friend entries have their own oid, but pushes
 * and inbox messages about friends use the player id, so GetFriendByFriendPlayerId links the two.
 * Social requests go into the inbox under the request's id instead.
 */
#include "client/services/social/FriendServices.h"

#include "client/services/collection/PushState.h"
#include "client/services/reference/CMSServices.h"
#include "client/services/social/MessageServices.h"
#include "client/session/SessionContext.h"
#include "client/session/SessionStage.h"
#include "client/session/TemplateCacheService.h"
#include "engine/scene/Time.h"
#include "protocol/messages/commands/friends/PlxFindPlayerByNicknameSvc.h"
#include "protocol/messages/commands/friends/PlxManageBlockPlayerSvc.h"
#include "protocol/messages/commands/friends/PlxManageFriendRequestSvc.h"
#include "protocol/messages/commands/friends/PlxManageSocialRequestSvc.h"
#include "protocol/messages/commands/friends/PlxRemoveFriendSvc.h"
#include "protocol/messages/commands/friends/PlxSuggestFriendsSvc.h"
#include "protocol/messages/commands/session/PlxSummonPlayerToLocationSvc.h"
#include "protocol/messages/queries/friends/PlxGetActiveFriendListSvc.h"
#include "protocol/messages/queries/friends/PlxGetFriendRequestsSvc.h"
#include "protocol/messages/queries/friends/PlxGetPlayerOnlineStatusSvc.h"
#include "protocol/messages/queries/friends/PlxGetSocialRequestsSvc.h"
#include "protocol/messages/world/PlxClientNotify.h"
#include "protocol/messages/world/pushes/PlxChangePlayerNotify.h"
#include "protocol/messages/world/pushes/PlxNotificationNotify.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/RootConst.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/notifications/PlxNotificationTypes.h"
#include "protocol/model/players/PlxOtherPlayerDetails.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/social/PlxPlayerSocialRequest.h"
#include "protocol/model/social/PlxSocialRequestStatus.h"

namespace pelluna {

const SessionStep kSessionStep(SessionStage::Welcome, 40, "FriendServices",
                               [](SessionContext& root, const Ref<PlxPlayer>&) {
                                 root.AddService<FriendServices>()->Init();
                               });

namespace {

using Action = PlayerGameMessage::ActionType;
using Kind = PlxNotificationTypes;
using FriendRequest = PlxManageFriendRequestSvc;
using Summons = PlxSummonPlayerToLocationSvc;

// The size of the single page that GetActiveFriends asks for, and so the most friends it can load.
constexpr int kMostFriends = 1000;
constexpr float kSecondsBetweenSummons = 10;
constexpr int kSocialRequestAccepted = static_cast<int>(PlxSocialRequestStatus::ACCEPTED);

Ref<MessageServices> Inbox() { return ServiceManager::GetSessionContext()->AddService<MessageServices>(); }

Ref<CMSServices> Reference() { return ServiceManager::GetSessionContext()->AddService<CMSServices>(); }

}  // namespace

// The listeners are in place before the loads start, so a push that comes meanwhile is handled.
// The four loads are not awaited and can finish in any order.
void FriendServices::Init() {
  Listen<PlxChangePlayerNotify>(&FriendServices::OnChangePlayer);
  ListenTo(PlxNotificationNotify::kChannel, PushListener(this, &FriendServices::OnNotification));
  GetActiveFriends();
  GetFriendRequests();
  GetSocialRequestsSent();
  GetSocialRequestsRecieved();
}

Promise<FriendServices::Records> FriendServices::GetActiveFriends() {
  // A list that has entries is returned without a request. An empty one is asked for again on
  // every call.
  if (!managedCollection.IsEmpty()) co_return GetManagedCollection();
  const Records friends = (co_await Call<PlxGetActiveFriendListSvc>(String(), /*page=*/1, kMostFriends))->activeFriends;
  co_await Templates()->Resolve(friends);
  for (const auto& entry : friends) {
    // An entry can have been added during the two waits above, so one that is already held is left
    // alone.
    if (!GetDataObject(entry->oid)) AddDataObject(entry);
  }
  co_return friends;
}

Ref<PlxPlayerFriend> FriendServices::GetFriendByFriendPlayerId(PlxOID playerId) const {
  return managedCollection.Find([&](const auto& entry) { return entry->friendPlayerId == playerId; });
}

int FriendServices::GetPendingFriendCount() const {
  // Counts invitations among the held entries alone, so the number is right only after
  // GetActiveFriends has filled the list.
  return managedCollection.Count([](const auto& entry) { return entry->Status() == PlxFriendStatus::INVITE_PENDING; });
}

Promise<bool> FriendServices::TryRemoveDataObject(Ref<PlxPlayerFriend> entry) {
  // The server comes first: if the call fails, the friend stays in the list and the inbox is not
  // touched.
  co_await Call<PlxRemoveFriendSvc>(entry->friendPlayerId, /*sendNotification=*/true);
  RemoveDataObject(entry);
  // The notice that he accepted goes with the friendship, as it does when he ends it: the inbox holds one entry a
  // player, and a leftover one would swallow his next request.
  Inbox()->RemoveMessage(entry->friendPlayerId);
  co_return true;
}

Promise<FriendServices::Records> FriendServices::GetFriendRequests() {
  const Records requests = (co_await Call<PlxGetFriendRequestsSvc>())->friendRequests;
  // Incoming requests go to the inbox and not into the friend list.
  for (const auto& request : requests) Inbox()->AddMessage(request->friendPlayerId, Action::FRIEND_REQUEST);
  co_return requests;
}

Promise<bool> FriendServices::ManageFriendRequest(PlxOID playerId, int action) {
  // At the limit itself the request is refused without asking the server: with a limit of 50, the
  // 50th pending invitation goes out and the 51st does not. The other actions are not limited.
  if (action == FriendRequest::SEND_REQUEST && GetPendingFriendCount() >= RootConst::limit_PendingFriendsCount)
    co_return false;
  const auto entry = (co_await Call<FriendRequest>(playerId, action, String(""), PlxOID(), String("")))->playerFriend;
  // The player id serves as the key when the answer brings no entry.
  if (action == FriendRequest::DECLINE_REQUEST) Inbox()->RemoveMessage(entry ? entry->friendPlayerId : playerId);
  if (action == FriendRequest::REMOVE_REQUEST) RemoveDataObject(entry);
  // A request to one who has asked the player already makes them friends at once, as an accept does.
  if (entry && (action == FriendRequest::SEND_REQUEST || action == FriendRequest::ACCEPT_REQUEST))
    AddFriend(entry, action == FriendRequest::ACCEPT_REQUEST || entry->Status() == PlxFriendStatus::OK);
  // AddFriend is not awaited, so the caller can get true before the entry is in the list.
  co_return true;
}

Promise<> FriendServices::AddFriend(Ref<PlxPlayerFriend> entry, bool wasAccepted) {
  // The entry is resolved before it is added, so those who watch the list do not see it half
  // filled.
  co_await Templates()->Resolve(Ref<IPlayer>(entry));
  AddDataObject(entry);
  // An invitation still waiting for its answer is listed, but its online status is not asked for
  // and the inbox stays as it is.
  if (!wasAccepted) co_return;
  UpdatePlayerOnlineStatus(entry->friendPlayerId);
  Inbox()->RemoveMessage(entry->friendPlayerId);
}

Promise<> FriendServices::BlockFriendRequest(PlxOID playerId) {
  co_await Call<PlxManageBlockPlayerSvc>(playerId, PlxManageBlockPlayerSvc::BLOCK);
  // This takes away the waiting message but leaves the friend list alone. Blocked summonses are
  // tracked apart, in friendsBlocked.
  Inbox()->RemoveMessage(playerId);
}

Promise<List<Ref<PlxOtherPlayerDetails>>> FriendServices::SuggestFriends(int16_t count, bool findableOnly,
                                                                         PlxOID tierId) {
  const auto players = (co_await Call<PlxSuggestFriendsSvc>(count, findableOnly, tierId))->players;
  List<Ref<PlxPlayerItem>> clothing;
  List<Ref<PlxPlayerAvatar>> pets;
  for (const auto& player : players) {
    // Gathering first keeps the number of Resolve calls at three however many players there are.
    // For five players, resolving each one's clothing and pets apart would take eleven.
    clothing.AddRange(player->clothing);
    pets.AddRange(player->playerAvatars);
  }
  co_await Templates()->Resolve(players);
  co_await Templates()->Resolve(clothing);
  co_await Templates()->Resolve(pets);
  // Initialize runs last, after the players, their clothing and their pets have been through
  // Resolve.
  for (const auto& player : players) player->Initialize();
  co_return players;
}

Promise<List<Ref<PlxPlayer>>> FriendServices::FindPlayerByWorldName(String worldName, int page, int pageSize,
                                                                    int sequence) {
  co_return (co_await Call<PlxFindPlayerByNicknameSvc>(worldName, page, pageSize, sequence))->players;
}

Promise<bool> FriendServices::SummonPlayerToLocation(PlxOID playerId, int action) {
  const bool isCall = action == Summons::SEND_REQUEST;
  // The wait is per player and applies to calls, not to replies. After a call at 100 s, one at 106
  // s gives false because 6 is below 10, while one at 110 s goes out.
  if (isCall && sentInvites.contains(playerId) && Time::Real() - sentInvites.at(playerId) < kSecondsBetweenSummons)
    co_return false;
  co_await Call<Summons>(playerId, action);
  // The time is noted after the server has answered, so a failed call does not start the wait.
  if (isCall) sentInvites[playerId] = Time::Real();
  co_return true;
}

Promise<bool> FriendServices::PlayerSummonsResponse(PlxOID playerId, int action) {
  // The block is noted before the request, so OnSummons honours it at once, even if the call then
  // fails.
  if (action == Summons::BLOCK_REQUEST) friendsBlocked.insert(playerId);
  return SummonPlayerToLocation(playerId, action);
}

Promise<FriendServices::SocialRequests> FriendServices::GetSocialRequestsSent(PlxOID socialRequestId) {
  const auto answer = co_await Call<PlxGetSocialRequestsSvc>(PlxGetSocialRequestsSvc::SENT_REQUEST, socialRequestId);
  for (const auto& request : answer->socialRequests) {
    // Of the requests the player sent, those accepted are news for the inbox. The caller still
    // gets the whole list.
    if (request->status == kSocialRequestAccepted) Inbox()->AddMessage(request->oid, Action::SOCIAL_REQUEST_SENT);
  }
  co_return answer->socialRequests;
}

Promise<FriendServices::SocialRequests> FriendServices::GetSocialRequestsRecieved(PlxOID socialRequestId) {
  const auto answer =
      co_await Call<PlxGetSocialRequestsSvc>(PlxGetSocialRequestsSvc::RECEIVED_REQUEST, socialRequestId);
  // Unlike the sent ones, received requests go to the inbox whatever their status.
  for (const auto& request : answer->socialRequests) Inbox()->AddMessage(request->oid, Action::SOCIAL_REQUEST_RECIEVED);
  co_return answer->socialRequests;
}

Promise<Ref<PlxPlayerSocialRequest>> FriendServices::ManageSocialRequest(PlxOID friendId, int action,
                                                                         PlxOID containerInstanceId,
                                                                         PlxOID containerTypeId, PlxOID objectId,
                                                                         PlxOID socialRequestId) {
  // The order of the arguments differs from this method's own: the request id moves to the front
  // and objectId comes before the container ids. The ids share one type, so the compiler would not
  // notice a swap.
  const auto request = (co_await Call<PlxManageSocialRequestSvc>(socialRequestId, friendId, action, objectId,
                                                                 containerInstanceId, containerTypeId))
                           ->socialRequest;
  // The id from the answer is preferred, and the caller's own is the fallback when no request
  // comes back.
  Inbox()->RemoveMessage(request ? request->oid : socialRequestId);
  co_return request;
}

Promise<Ref<PlxPlayerFriend>> FriendServices::UpdatePlayerOnlineStatus(PlxOID playerId) {
  const auto answer = co_await Call<PlxGetPlayerOnlineStatusSvc>(List<PlxOID>{playerId});
  co_await ResolveOnlineStatus(answer->playerIDs.FirstOrDefault(), answer->onlineStatuses.FirstOrDefault());
  // The entry is looked up after the status has been applied, so the caller sees the new value.
  // For someone who is not a friend the result is null.
  co_return GetFriendByFriendPlayerId(playerId);
}

Promise<> FriendServices::ResolveOnlineStatus(PlxOID playerId, PlxOID statusId) {
  const auto status = co_await Reference()->GetOnlineStatus(statusId);
  // The entry is looked up after the wait, as the friend may have been removed while the statuses
  // were loading.
  const auto held = GetFriendByFriendPlayerId(playerId);
  if (!held || !status || !status->v) co_return;
  const auto changed = New<PlxPlayerFriend>();
  // The change is made on a copy, so the held entry keeps its old status until UpdateDataObject
  // receives the new one.
  changed->Copy(held);
  changed->friendOnlineStatusValue = static_cast<int>(*status->v);
  UpdateDataObject(changed);
}

// Finds the kind of a push by its id among the kinds already loaded, and routes it by the type
// number. Friend cases use the player id in the push, and social requests use its object id. An
// unknown kind counts as 0.
void FriendServices::OnNotification(Ref<PlxClientNotify> message) {
  const auto push = message.As<PlxNotificationNotify>();
  const auto body = push->Body();
  const auto kind = Reference()->Notification(body->oid);
  switch (kind ? kind->notificationType : 0) {
    // The push only triggers a fresh load of the requests; its own content is not used.
    case Kind::FRIEND_REQUEST_PENDING: AskAgainWhenRefused<Records>([this] { return GetFriendRequests(); }); break;
    case Kind::FRIEND_REQUEST_ACCEPTED: OnRequestAccepted(body->pid); break;
    case Kind::FRIEND_DELETED:
    case Kind::FRIEND_REQUEST_DECLINED:
      // The server already knows that the friendship or invitation has ended, so this removes the
      // entry locally and does not go through TryRemoveDataObject, which would send a removal.
      RemoveDataObject(GetFriendByFriendPlayerId(body->pid));
      Inbox()->RemoveMessage(body->pid);
      break;
    case Kind::SUMMON_PLAYER_TO_LOCATION:
    case Kind::SUMMON_PLAYER_TO_LOCATION_ACCEPTED:
    case Kind::SUMMON_PLAYER_TO_LOCATION_REJECTED:
    case Kind::SUMMON_PLAYER_TO_LOCATION_BLOCKED: OnSummons({push, kind->notificationType}); break;
    case Kind::SOCIAL_REQUEST_PENDING: Inbox()->AddMessage(body->objectID, Action::SOCIAL_REQUEST_RECIEVED); break;
    case Kind::SOCIAL_REQUEST_ACCEPTED: Inbox()->AddMessage(body->objectID, Action::SOCIAL_REQUEST_SENT); break;
    default:
      // A change of online status is recognised by the type of the object id, not by the kind of
      // notification.
      if (IsOfType(body->objectID, PlxZqObjectTypes::STATUS)) ResolveOnlineStatus(body->pid, body->objectID);
  }
}

void FriendServices::OnRequestAccepted(PlxOID playerId) {
  // The inbox holds one entry per player, so the old message has to go before INVITE_ACCEPTED can
  // take its place at the end.
  Inbox()->RemoveMessage(playerId);
  const auto entry = GetFriendByFriendPlayerId(playerId);
  // Without a held entry there is nothing to update, and no acceptance message is added.
  if (!entry) return;
  entry->friendStatus = static_cast<int>(PlxFriendStatus::OK);
  UpdateDataObject(entry);
  UpdatePlayerOnlineStatus(playerId);
  Inbox()->AddMessage(playerId, Action::INVITE_ACCEPTED);
}

void FriendServices::OnSummons(const Notice& notice) {
  const PlxOID playerId = notice.push->Body()->pid;
  // A summons from a blocked player is answered with another block and goes no further, so
  // FriendSummons is not raised for it. Replies from that player still get through.
  if (notice.type == Kind::SUMMON_PLAYER_TO_LOCATION && friendsBlocked.contains(playerId)) {
    PlayerSummonsResponse(playerId, Summons::BLOCK_REQUEST);
    return;
  }
  FriendSummons.Raise(notice);
  if (notice.type == Kind::SUMMON_PLAYER_TO_LOCATION_ACCEPTED) SignedInPlayer()->SendEvent("Event.Accept.Summon", {});
  // A refusal clears the wait, so the player can call that friend again at once instead of after
  // the ten seconds.
  if (notice.type == Kind::SUMMON_PLAYER_TO_LOCATION_REJECTED) sentInvites.erase(playerId);
}

void FriendServices::OnChangePlayer(Ref<PlxChangePlayerNotify::PlxRequest> push) {
  const auto entry = GetFriendByFriendPlayerId(push->pid);
  // The push may concern someone who is not a friend, or the signed-in player, and neither has an
  // entry to change here.
  if (!entry || IsSignedInPlayer(push->pid)) return;
  entry->SetAcceptVisitors(push->acceptVisitors);
  entry->SetTradingAllowed(push->tradingAllowed);
}

}  // namespace pelluna
