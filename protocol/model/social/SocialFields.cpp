// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/model/social/PlxCannedMessage.h"
#include "protocol/model/social/PlxCannedMessageCategory.h"
#include "protocol/model/social/PlxGameInfo.h"
#include "protocol/model/social/PlxGameStateType.h"
#include "protocol/model/social/PlxOnlineStatus.h"
#include "protocol/model/social/PlxPlayerAttachmentItem.h"
#include "protocol/model/social/PlxPlayerAttachmentObject.h"
#include "protocol/model/social/PlxPlayerChat.h"
#include "protocol/model/social/PlxPlayerGroup.h"
#include "protocol/model/social/PlxPlayerGroupMember.h"
#include "protocol/model/social/PlxPlayerSocialRequest.h"
#include "protocol/model/social/PlxPlayerVoted.h"
#include "protocol/model/templates/PlxItem.h"

namespace pelluna {

// The base call covers two levels, since PlxAssetContainer's list starts with PlxZqObject's. The
// wire gets the record's base fields, then assetMap and assetPackages, then the category. Calling
// PlxZqObject::Fields here instead would leave the assets out.
void PlxCannedMessage::Fields(Wire& wire) {
  PlxAssetContainer::Fields(wire);
  wire(cannedMessageCategory);
}

void PlxCannedMessageCategory::Fields(Wire& wire) {
  PlxAssetContainer::Fields(wire);
  wire(ptags);
}

void PlxGameInfo::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(gameId, createDate, playerId, opponentPlayerId, gameStateValue, isPlayerTurn, gameStateType, score, stateData,
       playTime);
}

// The value is an optional enum, so a state that was never set stays distinct from STARTED.
void PlxGameStateType::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(v);
}

void PlxOnlineStatus::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(v);
}

// Has no base list to call first. The last field holds records of this same type, so one
// attachment can carry a tree of further ones.
void PlxPlayerAttachmentItem::Fields(Wire& wire) { wire(item, ordinal, playerAttachmentItems); }

void PlxPlayerAttachmentObject::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(sentObjectID, childObjectID, parentObjectID, ordinal);
}

void PlxPlayerChat::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(playerID, createDate, recipientPlayerID, chatChannelTypeID, message, playerChatPrivateGroupID, currentPage,
       numberOfPages);
}

void PlxPlayerGroup::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(name, ownerPlayerId);
}

void PlxPlayerGroupMember::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(playerGroupId, playerId);
}

// The status goes out as a plain int, numbered as in PlxSocialRequestStatus: SENT is 0, ACCEPTED
// 1, and EXPIRED, the fifth name, 4. Reordering that enum would change what the numbers mean.
void PlxPlayerSocialRequest::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(createDate, playerID, friendID, objectID, containerInstanceID, containerTypeID, status, acceptedDate,
       processedDate);
}

// Follows the order of declaration in the header, which is why previousRank comes after
// isProcessed and not beside currentRank. Keep both in step when adding a field.
void PlxPlayerVoted::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(createDate, ownerID, instanceID, instanceTypeID, instanceState, voteTypeID, lastVoteDate, totalVotes,
       totalVoteCount, currentVotes, currentVoteCount, previousVotes, previousVoteCount, votingStartDate, votingEndDate,
       name, totalRank, currentRank, mimeTypeID, isProcessed, previousRank);
}

}  // namespace pelluna
