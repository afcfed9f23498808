// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/messages/commands/votes/PlxAddBookmarkSvc.h"
#include "protocol/messages/commands/votes/PlxAddCommentSvc.h"
#include "protocol/messages/commands/votes/PlxBookmarkObjectType.h"
#include "protocol/messages/commands/votes/PlxCompletePlayerVotedSvc.h"
#include "protocol/messages/commands/votes/PlxCreatePlayerVotedSvc.h"
#include "protocol/messages/commands/votes/PlxListBookmarkObjectTypesSvc.h"
#include "protocol/messages/commands/votes/PlxListBookmarksSvc.h"
#include "protocol/messages/commands/votes/PlxRemoveBookmarkSvc.h"
#include "protocol/messages/commands/votes/PlxTopLike.h"
#include "protocol/messages/commands/votes/PlxUploadPictureSvc.h"
#include "protocol/messages/commands/votes/PlxView.h"
#include "protocol/messages/commands/votes/PlxVoteOnPlayerVotedSvc.h"
#include "protocol/model/awards/PlxQuestAwardElement.h"
#include "protocol/model/players/PlxPlayerBookmark.h"
#include "protocol/model/social/PlxPlayerVoted.h"

namespace pelluna {

// The IDs go to the codec in the order of the constructor's parameters.
void PlxAddBookmarkSvc::PlxRequest::Fields(Wire& wire) { wire(bookmarkObjectID, bookmarkOwnerID, bookmarkLocationID); }

void PlxAddBookmarkSvc::PlxResponse::Fields(Wire& wire) { wire(playerBookmark); }

void PlxAddCommentSvc::PlxRequest::Fields(Wire& wire) { wire(rating, comment); }

// Passes the optional itself, so an unset value reaches the codec as empty.
void PlxBookmarkObjectType::Fields(Wire& wire) { wire(v); }

// The flag goes before the ID, as in the struct.
void PlxCompletePlayerVotedSvc::PlxRequest::Fields(Wire& wire) { wire(isWithdraw, playerVoteID); }

void PlxCompletePlayerVotedSvc::PlxResponse::Fields(Wire& wire) { wire(votesReceived, awardSet); }

void PlxCreatePlayerVotedSvc::PlxRequest::Fields(Wire& wire) {
  // The optional state and the item list sit between the IDs. An empty list is still passed, so
  // the codec gets seven arguments in each case.
  wire(ownerID, instanceID, instanceTypeID, instanceState, itemList, voteTypeID, mimeTypeID);
}

void PlxCreatePlayerVotedSvc::PlxResponse::Fields(Wire& wire) { wire(playerVoted, canVote); }

// Only the reply has a list here, because the request adds no fields to its base.
void PlxListBookmarkObjectTypesSvc::PlxResponse::Fields(Wire& wire) { wire(bookmarkObjectTypes); }

void PlxListBookmarksSvc::PlxRequest::Fields(Wire& wire) { wire(bookmarkObjectType, page, pageSize); }

// A single argument, with none of the request's paging numbers repeated.
void PlxListBookmarksSvc::PlxResponse::Fields(Wire& wire) { wire(playerBookmarks); }

void PlxRemoveBookmarkSvc::PlxRequest::Fields(Wire& wire) { wire(playerBookmarkID, bookmarkObjectID); }

void PlxRemoveBookmarkSvc::PlxResponse::Fields(Wire& wire) { wire(isRemoved); }

// Calls no base Fields first, unlike PlxView below.
void PlxTopLike::Fields(Wire& wire) { wire(objectID, likeCount, lastLikeTime, likedObjectType); }

void PlxUploadPictureSvc::PlxRequest::Fields(Wire& wire) {
  // The description and the three IDs are passed with each piece, not just with the first or the
  // last one.
  wire(description, picture, finalChunk, objectID, playerQuestID, questID);
}

void PlxView::Fields(Wire& wire) {
  // The container's fields go before the tag. Without the qualifier, the call would come back to
  // this method and never end.
  PlxAssetContainer::Fields(wire);
  wire(ptag);
}

void PlxVoteOnPlayerVotedSvc::PlxRequest::Fields(Wire& wire) {
  // The first three IDs match the start of PlxCreatePlayerVotedSvc's request, but no state or
  // items follow them.
  wire(ownerID, instanceID, instanceTypeID, voteTypeID, votes);
}

// The same two fields in the same order as in PlxCreatePlayerVotedSvc's reply, though the two
// types are separate and must be changed one by one.
void PlxVoteOnPlayerVotedSvc::PlxResponse::Fields(Wire& wire) { wire(playerVoted, canVote); }

}  // namespace pelluna
