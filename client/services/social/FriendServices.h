#pragma once

#include <unordered_map>
#include <unordered_set>

#include "client/services/collection/ServiceCollectionManager.h"
#include "protocol/model/social/PlxPlayerFriend.h"

namespace pelluna {

struct PlxChangePlayerNotifyRequest;
struct PlxNotificationNotify;
class PlxOtherPlayerDetails;
class PlxPlayer;
class PlxPlayerSocialRequest;

/// A notification with the number of its kind, one of PlxNotificationTypes. The default is none.
struct Notice {
  Ref<PlxNotificationNotify> push;
  int type = 0;

  explicit operator bool() const { return push != nullptr; }
};

/// The signed-in player's friend list, with the requests that they have sent. Requests of others go to the inbox. An
/// `action` is a constant of the message that carries it.
class FriendServices : public ServiceCollectionManager<PlxPlayerFriend> {
 public:
  using SocialRequests = List<Ref<PlxPlayerSocialRequest>>;

  /// A friend calls the player over, or answers the player's call.
  Event<Notice> FriendSummons;

  /// Starts following the server, and loads the friends and all requests.
  void Init();

  /// Asks the server while the list is empty.
  Promise<Records> GetActiveFriends();
  Ref<PlxPlayerFriend> GetFriendByFriendPlayerId(PlxOID playerId) const;
  bool DoesFriendExistInCollection(PlxOID playerId) const { return GetFriendByFriendPlayerId(playerId) != nullptr; }
  int GetPendingFriendCount() const;
  /// Ends a friendship.
  Promise<bool> TryRemoveDataObject(Ref<PlxPlayerFriend> entry) override;

  Promise<Records> GetFriendRequests();
  /// Yields false, without asking, for one request more than may be pending.
  Promise<bool> ManageFriendRequest(PlxOID playerId, int action);
  Promise<> BlockFriendRequest(PlxOID playerId);
  Promise<List<Ref<PlxOtherPlayerDetails>>> SuggestFriends(int16_t count, bool findableOnly, PlxOID tierId);
  Promise<List<Ref<PlxPlayer>>> FindPlayerByWorldName(String worldName, int page, int pageSize, int sequence);

  /// Yields false, without asking, when the same player was called less than ten seconds ago.
  Promise<bool> SummonPlayerToLocation(PlxOID playerId, int action);
  /// A player who is blocked here is refused for the rest of the session.
  Promise<bool> PlayerSummonsResponse(PlxOID playerId, int action);

  // With no id, all of them.
  Promise<SocialRequests> GetSocialRequestsSent(PlxOID socialRequestId = {});
  Promise<SocialRequests> GetSocialRequestsRecieved(PlxOID socialRequestId = {});
  Promise<Ref<PlxPlayerSocialRequest>> ManageSocialRequest(PlxOID friendId, int action, PlxOID containerInstanceId,
                                                           PlxOID containerTypeId, PlxOID objectId,
                                                           PlxOID socialRequestId);

  /// Yields none for a player who is no friend.
  Promise<Ref<PlxPlayerFriend>> UpdatePlayerOnlineStatus(PlxOID playerId);
  Promise<> ResolveOnlineStatus(PlxOID playerId, PlxOID statusId);

 private:
  Promise<> AddFriend(Ref<PlxPlayerFriend> entry, bool wasAccepted);
  void OnNotification(Ref<PlxClientNotify> message);
  void OnRequestAccepted(PlxOID playerId);
  void OnSummons(const Notice& notice);
  void OnChangePlayer(Ref<PlxChangePlayerNotifyRequest> push);

  std::unordered_set<PlxOID> friendsBlocked;
  /// When each call was answered by the server, in real seconds.
  std::unordered_map<PlxOID, float> sentInvites;
};

}  // namespace pelluna
