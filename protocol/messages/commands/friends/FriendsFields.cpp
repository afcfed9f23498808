// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/messages/commands/friends/PlxAddFriendSvc.h"
#include "protocol/messages/commands/friends/PlxClaimSocialRequestsSvc.h"
#include "protocol/messages/commands/friends/PlxDeleteFriendByPlayerFriendIdSvc.h"
#include "protocol/messages/commands/friends/PlxFindFriendByPlayerFriendIdSvc.h"
#include "protocol/messages/commands/friends/PlxFindGiftByPlayerGiftIdSvc.h"
#include "protocol/messages/commands/friends/PlxFindPlayerByNicknameSvc.h"
#include "protocol/messages/commands/friends/PlxListFindablePlayersSvc.h"
#include "protocol/messages/commands/friends/PlxManageBlockPlayerSvc.h"
#include "protocol/messages/commands/friends/PlxManageFriendRequestSvc.h"
#include "protocol/messages/commands/friends/PlxManageGiftRequestSvc.h"
#include "protocol/messages/commands/friends/PlxManageSocialRequestSvc.h"
#include "protocol/messages/commands/friends/PlxRemoveFriendSvc.h"
#include "protocol/messages/commands/friends/PlxReorderFriendsOrdinalSvc.h"
#include "protocol/messages/commands/friends/PlxSearchUsersSvc.h"
#include "protocol/messages/commands/friends/PlxSetFriendOrderSvc.h"
#include "protocol/messages/commands/friends/PlxSetPlayerFindableSvc.h"
#include "protocol/messages/commands/friends/PlxSuggestFriendsSvc.h"
#include "protocol/messages/commands/friends/PlxUpdateFriendCommentSvc.h"
#include "protocol/model/awards/PlxPlayerGift.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"
#include "protocol/model/players/PlxOtherPlayerDetails.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/social/PlxPlayerFriend.h"
#include "protocol/model/social/PlxPlayerSocialRequest.h"
#include "protocol/model/world/PlxNPC.h"

namespace pelluna {

// Each record in this file passes its members in a single call, in the order its header declares
// them. A member added to a header but not to its call here still compiles, yet this method does
// not hand it to the wire.
void PlxAddFriendSvc::PlxRequest::Fields(Wire& wire) { wire(friendPlayerID, comment, friendStatus); }

void PlxAddFriendSvc::PlxResponse::Fields(Wire& wire) { wire(playerFriendID); }

// Both quest ids go out, the player's instance first and the template second; they share a type,
// so the compiler would not notice if they were exchanged.
void PlxClaimSocialRequestsSvc::PlxRequest::Fields(Wire& wire) {
  wire(playerQuestId, questId, playerSocialRequestIDS, returnRewards);
}

void PlxClaimSocialRequestsSvc::PlxResponse::Fields(Wire& wire) { wire(questAwardElements); }

// The matching reply declares no fields, so the request alone has a list here.
void PlxDeleteFriendByPlayerFriendIdSvc::PlxRequest::Fields(Wire& wire) { wire(playerFriendID); }

// Looks up by playerFriendID, as the delete request does, and not by the friendPlayerID that the
// add and remove requests carry. The reply to the add request returns an id of this name.
void PlxFindFriendByPlayerFriendIdSvc::PlxRequest::Fields(Wire& wire) { wire(playerFriendID); }

// The header merely forward-declares PlxPlayerFriend; its full definition comes from the include
// at the top of this file.
void PlxFindFriendByPlayerFriendIdSvc::PlxResponse::Fields(Wire& wire) { wire(playerFriend); }

void PlxFindGiftByPlayerGiftIdSvc::PlxRequest::Fields(Wire& wire) { wire(playerGiftID); }

void PlxFindGiftByPlayerGiftIdSvc::PlxResponse::Fields(Wire& wire) { wire(playerGift); }

// The last three are all ints, so a change of their order would compile and put the wrong number
// in each place.
void PlxFindPlayerByNicknameSvc::PlxRequest::Fields(Wire& wire) { wire(nickname, page, pageSize, sequence); }

// The elements of players are PlxPlayer here, while the replies for findable players, user search
// and suggestions use the same field name for PlxOtherPlayerDetails.
void PlxFindPlayerByNicknameSvc::PlxResponse::Fields(Wire& wire) { wire(players, onlineStatuses); }

void PlxListFindablePlayersSvc::PlxRequest::Fields(Wire& wire) { wire(page, pageSize); }

void PlxListFindablePlayersSvc::PlxResponse::Fields(Wire& wire) { wire(players, onlineStatuses); }

// A status of 0 asks for a block and 1 lifts it.
void PlxManageBlockPlayerSvc::PlxRequest::Fields(Wire& wire) { wire(friendPlayerID, status); }

// action is optional here, so an unset one stays distinct from 0, which is SEND_REQUEST.
void PlxManageFriendRequestSvc::PlxRequest::Fields(Wire& wire) {
  wire(friendPlayerID, action, comment, sendObjectID, message);
}

void PlxManageFriendRequestSvc::PlxResponse::Fields(Wire& wire) { wire(playerFriend, onlineStatus); }

// One action and one expirySeconds go with the whole list of gift ids; separate actions for two
// gifts need two requests.
void PlxManageGiftRequestSvc::PlxRequest::Fields(Wire& wire) { wire(playerID, playerGiftIDs, action, expirySeconds); }

void PlxManageGiftRequestSvc::PlxResponse::Fields(Wire& wire) { wire(npcRelationshipPoints); }

// Unlike the friend request above, action is a plain int, so a request that never sets it passes
// 0, which is SEND_REQUEST.
void PlxManageSocialRequestSvc::PlxRequest::Fields(Wire& wire) {
  wire(socialRequestID, friendID, action, objectID, containerInstanceID, containerTypeID);
}

void PlxManageSocialRequestSvc::PlxResponse::Fields(Wire& wire) { wire(socialRequest); }

void PlxRemoveFriendSvc::PlxRequest::Fields(Wire& wire) { wire(friendPlayerID, sendNotification); }

void PlxReorderFriendsOrdinalSvc::PlxRequest::Fields(Wire& wire) { wire(friendIDs); }

// PlxSetFriendOrderSvc's reply lists these same five fields in this order, but the two are
// separate records, and a change to one does not carry over to the other.
void PlxReorderFriendsOrdinalSvc::PlxResponse::Fields(Wire& wire) {
  wire(playerFriends, nonfriendPlayerIDs, friendNPCs, invalidNpcIDs, nonfriendNpcIDs);
}

// Passes all eight search fields each time, with no test for empty ones; criteria left unset go to
// the wire with their default values.
void PlxSearchUsersSvc::PlxRequest::Fields(Wire& wire) {
  wire(email, name, kraUserID, findableOnly, tierID, page, pageSize, exactMatch);
}

void PlxSearchUsersSvc::PlxResponse::Fields(Wire& wire) { wire(players); }

// Players and NPCs travel as two separate lists, whereas the reorder request above has the single
// list friendIDs.
void PlxSetFriendOrderSvc::PlxRequest::Fields(Wire& wire) { wire(friendPlayerIDs, friendNpcIDs); }

void PlxSetFriendOrderSvc::PlxResponse::Fields(Wire& wire) {
  wire(playerFriends, nonfriendPlayerIDs, friendNPCs, invalidNpcIDs, nonfriendNpcIDs);
}

// Both flags go together, so a caller that wants to change one must also fill in the value it
// wants for the other.
void PlxSetPlayerFindableSvc::PlxRequest::Fields(Wire& wire) { wire(findable, acceptVisitors); }

// max is optional, and an empty one reaches the wire as empty rather than as 0.
void PlxSuggestFriendsSvc::PlxRequest::Fields(Wire& wire) { wire(max, findableOnly, tierID); }

void PlxSuggestFriendsSvc::PlxResponse::Fields(Wire& wire) { wire(players); }

void PlxUpdateFriendCommentSvc::PlxRequest::Fields(Wire& wire) { wire(friendPlayerID, comment); }

}  // namespace pelluna
