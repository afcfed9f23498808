/*
 * Implements the parts of a friend entry that need more than its header: the field list, the copy,
 * the stats lookup and the shared refusal. Fields and Copy each name the members by hand, so a new
 * member has to be added to both.
 */
#include "protocol/model/social/PlxPlayerFriend.h"

#include "core/diagnostics/Error.h"
#include "protocol/codec/Wire.h"
#include "protocol/model/collections/RecordServices.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/social/PlxPlayerAttachmentItem.h"

namespace pelluna {

void PlxPlayerFriend::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(playerId, friendStatus, comment, friendPlayerId, friendLastLoginDate, friendProfileItem, friendName, createDate,
       sendObjectID, friendshipPoints, playerAttachmentItem, playerItem, allPlayerItems, acceptedDate, ordinal,
       friendOnlineStatusValue, backgroundID, imageID, borderID, acceptVisitors, tradingAllowed);
}

Ref<StatsService> PlxPlayerFriend::GetStatsService() { return RecordServices::Get().NewStats(); }

// Throws on each call and does not return, which is what lets the header's value-returning
// overrides consist of this call alone.
void PlxPlayerFriend::Refuse() {
  throw NotImplementedError("A friend entry cannot answer this; ask the friend's profile");
}

void PlxPlayerFriend::Copy(const Ref<PlxZqObject>& source) {
  const auto other = source.As<PlxPlayerFriend>();
  // A source of another type leaves this entry untouched, base fields included, and reports
  // nothing to the caller.
  if (!other) return;
  PlxZqObject::Copy(source);
  playerId = other->playerId;
  friendStatus = other->friendStatus;
  comment = other->comment;
  friendPlayerId = other->friendPlayerId;
  friendLastLoginDate = other->friendLastLoginDate;
  friendProfileItem = other->friendProfileItem;
  friendName = other->friendName;
  createDate = other->createDate;
  sendObjectID = other->sendObjectID;
  friendshipPoints = other->friendshipPoints;
  playerAttachmentItem = other->playerAttachmentItem;
  playerItem = other->playerItem;
  allPlayerItems = other->allPlayerItems;
  acceptedDate = other->acceptedDate;
  ordinal = other->ordinal;
  friendOnlineStatusValue = other->friendOnlineStatusValue;
  backgroundID = other->backgroundID;
  imageID = other->imageID;
  borderID = other->borderID;
  // The flags are assigned directly rather than through their setters, so a copy does not run
  // ChangeFlag.
  acceptVisitors = other->acceptVisitors;
  tradingAllowed = other->tradingAllowed;
}

}  // namespace pelluna
