// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/model/awards/PlxAchievement.h"
#include "protocol/model/awards/PlxDynamicSurprise.h"
#include "protocol/model/awards/PlxGiftBox.h"
#include "protocol/model/awards/PlxPlayerAchievement.h"
#include "protocol/model/awards/PlxPlayerAwardQueueItem.h"
#include "protocol/model/awards/PlxPlayerDynamicSurprise.h"
#include "protocol/model/awards/PlxPlayerGift.h"
#include "protocol/model/awards/PlxPlayerWeeklyAward.h"
#include "protocol/model/geometry/PlxObjectPosition.h"

namespace pelluna {

// The base's fields go on the wire first and this record's own after them. The order of the calls
// and of the arguments is the wire format, here and in every list below, so swapping them would
// shift the fields that follow.
void PlxDynamicSurprise::Fields(Wire& wire) {
  PlxAssetContainer::Fields(wire);
  wire(createDate, objectPosition, rotation, buildingId, zoneId);
}

void PlxGiftBox::Fields(Wire& wire) {
  PlxAssetContainer::Fields(wire);
  wire(createDate);
}

void PlxPlayerAchievement::Fields(Wire& wire) {
  // PlxZqObject has no Fields of its own, so this call runs PlxBusinessObject's and puts `oid`
  // first. Without it the record would go out without its id.
  PlxZqObject::Fields(wire);
  wire(achievement, playerID, ordinal, createDate);
}

void PlxPlayerAwardQueueItem::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  // The order does not group related ids: recieverAvatarID is third, but recieverPlayerID comes
  // only tenth, after awardObjectID. Keep it as it is when adding a field.
  wire(quantity, createDate, recieverAvatarID, senderPlayerID, sendingObjectID, sendingObjectTypeID, source,
       isProcessed, awardObjectID, recieverPlayerID, kraUserID, sendingKraUserID, expiryDate, price, currency, sku,
       externalTransactionID, ruleAttributes, ruleProperties, ruleContext);
}

void PlxPlayerDynamicSurprise::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(createDate, zoneId, playerId, dynamicSurprise);
}

void PlxPlayerGift::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  // Both player ids and avatar ids appear here, and the sender's avatar goes before the
  // receiver's.
  wire(giftBox, playerId, toPlayerId, fromPlayerAvatarId, toPlayerAvatarId, objectId, createDate, openDate,
       giftStatusId, senderPlayerGiftId, npcID, expiryDate);
}

void PlxPlayerWeeklyAward::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(playerId, week, completedWeek, wonPrize);
}

}  // namespace pelluna
