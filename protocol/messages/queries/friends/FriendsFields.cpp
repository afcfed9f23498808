// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/messages/queries/friends/PlxGetActiveFriendListSvc.h"
#include "protocol/messages/queries/friends/PlxGetBlockedPlayersSvc.h"
#include "protocol/messages/queries/friends/PlxGetFriendAccountsByBirthdaySvc.h"
#include "protocol/messages/queries/friends/PlxGetFriendAvatarsSvc.h"
#include "protocol/messages/queries/friends/PlxGetFriendByFriendPlayerIdSvc.h"
#include "protocol/messages/queries/friends/PlxGetFriendListSvc.h"
#include "protocol/messages/queries/friends/PlxGetFriendRequestsSvc.h"
#include "protocol/messages/queries/friends/PlxGetFriendsPlayerVotedsSvc.h"
#include "protocol/messages/queries/friends/PlxGetFriendshipRequestCountsSvc.h"
#include "protocol/messages/queries/friends/PlxGetHomeInvitationsSvc.h"
#include "protocol/messages/queries/friends/PlxGetOnlineStatusesSvc.h"
#include "protocol/messages/queries/friends/PlxGetPlayerAttachmentItemsBySenderIDSvc.h"
#include "protocol/messages/queries/friends/PlxGetPlayerGiftsSvc.h"
#include "protocol/messages/queries/friends/PlxGetPlayerOnlineStatusSvc.h"
#include "protocol/messages/queries/friends/PlxGetPlayerReceivedGiftsSvc.h"
#include "protocol/messages/queries/friends/PlxGetPlayerVotedListSvc.h"
#include "protocol/messages/queries/friends/PlxGetPlayerVotedSvc.h"
#include "protocol/messages/queries/friends/PlxGetPrivateChatGroupMembersSvc.h"
#include "protocol/messages/queries/friends/PlxGetSocialRequestsSvc.h"
#include "protocol/model/awards/PlxPlayerGift.h"
#include "protocol/model/homes/PlxPlayerHomeInvite.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayerAccount.h"
#include "protocol/model/social/PlxOnlineStatus.h"
#include "protocol/model/social/PlxPlayerFriend.h"
#include "protocol/model/social/PlxPlayerGroupMember.h"
#include "protocol/model/social/PlxPlayerSocialRequest.h"
#include "protocol/model/social/PlxPlayerVoted.h"

namespace pelluna {

// The members go to the codec in one call, and that call passes no names, only the members in
// sequence. Their order is therefore part of the message layout, and here it is the order of
// declaration in the header. The body does not call the base version of Fields, so it covers only
// what this record declares itself.
void PlxGetActiveFriendListSvc::PlxRequest::Fields(Wire& wire) { wire(filterName, page, pageSize); }

// PlxPlayerFriend is only forward-declared in the record's header; the model include above makes
// it a complete type where the list is handed to the codec.
void PlxGetActiveFriendListSvc::PlxResponse::Fields(Wire& wire) { wire(activeFriends, totalFriends); }

void PlxGetBlockedPlayersSvc::PlxRequest::Fields(Wire& wire) { wire(page, pageSize); }

void PlxGetBlockedPlayersSvc::PlxResponse::Fields(Wire& wire) { wire(blockedPlayers); }

// Only the response is defined here, because this service's request declares no fields and no
// override of Fields.
void PlxGetFriendAccountsByBirthdaySvc::PlxResponse::Fields(Wire& wire) { wire(friendAccounts); }

void PlxGetFriendAvatarsSvc::PlxRequest::Fields(Wire& wire) { wire(friendPlayerID); }

// The list comes first and the id of the active avatar after it, as two separate fields; nothing
// here looks the id up in the list.
void PlxGetFriendAvatarsSvc::PlxResponse::Fields(Wire& wire) { wire(avatars, activeAvatarId); }

void PlxGetFriendByFriendPlayerIdSvc::PlxRequest::Fields(Wire& wire) { wire(friendPlayerID); }

void PlxGetFriendByFriendPlayerIdSvc::PlxResponse::Fields(Wire& wire) { wire(playerFriend, onlineStatus); }

// The flag leads, ahead of the two paging numbers. Keep this order the same as in the header when
// a field is added, so that the two lists can be compared at a glance.
void PlxGetFriendListSvc::PlxRequest::Fields(Wire& wire) { wire(findableFlag, page, pageSize); }

void PlxGetFriendListSvc::PlxResponse::Fields(Wire& wire) { wire(playerFriends); }

void PlxGetFriendRequestsSvc::PlxResponse::Fields(Wire& wire) { wire(friendRequests); }

void PlxGetFriendsPlayerVotedsSvc::PlxRequest::Fields(Wire& wire) { wire(friendOIDs); }

void PlxGetFriendsPlayerVotedsSvc::PlxResponse::Fields(Wire& wire) { wire(playerVoteList); }

// Both counts are plain ints, so exchanging them would still compile and would silently turn sent
// requests into received ones.
void PlxGetFriendshipRequestCountsSvc::PlxResponse::Fields(Wire& wire) { wire(sentCount, receivedCount); }

// The two flags have the same type, and only their position in this call tells them apart.
void PlxGetHomeInvitationsSvc::PlxRequest::Fields(Wire& wire) { wire(playerID, isHost, isStatusPending); }

void PlxGetHomeInvitationsSvc::PlxResponse::Fields(Wire& wire) { wire(playerHomeInvites); }

void PlxGetOnlineStatusesSvc::PlxResponse::Fields(Wire& wire) { wire(onlineStatuses); }

void PlxGetPlayerAttachmentItemsBySenderIDSvc::PlxRequest::Fields(Wire& wire) { wire(senderID); }

void PlxGetPlayerAttachmentItemsBySenderIDSvc::PlxResponse::Fields(Wire& wire) { wire(playerItems); }

// This request carries toPlayerID, while the one for received gifts carries fromPlayerID. Both put
// action first, and both answers hold a list named playerGifts.
void PlxGetPlayerGiftsSvc::PlxRequest::Fields(Wire& wire) { wire(action, toPlayerID); }

void PlxGetPlayerGiftsSvc::PlxResponse::Fields(Wire& wire) { wire(playerGifts); }

void PlxGetPlayerOnlineStatusSvc::PlxRequest::Fields(Wire& wire) { wire(playerIDs); }

// The ids go before the statuses. Both lists have the same element type, so a swap would compile
// and would present statuses as player ids.
void PlxGetPlayerOnlineStatusSvc::PlxResponse::Fields(Wire& wire) { wire(playerIDs, onlineStatuses); }

void PlxGetPlayerReceivedGiftsSvc::PlxRequest::Fields(Wire& wire) { wire(action, fromPlayerID); }

void PlxGetPlayerReceivedGiftsSvc::PlxResponse::Fields(Wire& wire) { wire(playerGifts); }

void PlxGetPlayerVotedListSvc::PlxRequest::Fields(Wire& wire) {
  // Three ids in a row share one type, and limit and type are both ints, so the compiler cannot
  // catch an exchange within either group. The sequence matches the members and the constructor in
  // the header.
  wire(instanceID, instanceTypeID, voteTypeID, limit, retrieveBlob, type);
}

void PlxGetPlayerVotedListSvc::PlxResponse::Fields(Wire& wire) { wire(playervoteList); }

void PlxGetPlayerVotedSvc::PlxRequest::Fields(Wire& wire) { wire(active, unRedeemed); }

// The list of votes is followed by two values that apply to the answer as a whole and not to a
// single vote.
void PlxGetPlayerVotedSvc::PlxResponse::Fields(Wire& wire) { wire(playerVotes, remainingTime_Seconds, myCurrentRank); }

void PlxGetPrivateChatGroupMembersSvc::PlxRequest::Fields(Wire& wire) { wire(playerChatGroupId); }

void PlxGetPrivateChatGroupMembersSvc::PlxResponse::Fields(Wire& wire) { wire(playerChatPrivateGroupMembers); }

void PlxGetSocialRequestsSvc::PlxRequest::Fields(Wire& wire) { wire(action, socialRequestID); }

void PlxGetSocialRequestsSvc::PlxResponse::Fields(Wire& wire) { wire(socialRequests); }

}  // namespace pelluna
