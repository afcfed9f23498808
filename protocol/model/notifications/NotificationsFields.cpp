// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/model/notifications/PlxAnnouncement.h"
#include "protocol/model/notifications/PlxAnnouncementType.h"
#include "protocol/model/notifications/PlxNotification.h"
#include "protocol/model/notifications/PlxNotificationCategory.h"
#include "protocol/model/notifications/PlxPlayerNotification.h"
#include "protocol/model/notifications/PlxPlayerNotificationOption.h"
#include "protocol/model/notifications/PlxPlayerNotify.h"
#include "protocol/model/notifications/PlxSystemNotification.h"
#include "protocol/model/world/PlxPoi.h"

namespace pelluna {

// The inherited asset fields go to the wire before the record's own. isReadThisSession and
// surveyAnswer are left out, so nothing passed here sets or carries them.
void PlxAnnouncement::Fields(Wire& wire) {
  PlxAssetContainer::Fields(wire);
  wire(createDate, ordinal, type, repeatRead, readCount, startDate, endDate, poi);
}

void PlxAnnouncementType::Fields(Wire& wire) {
  PlxAssetContainer::Fields(wire);
  wire(typeName);
}

void PlxNotification::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(notificationCategory, notificationType, requiresEmail);
}

void PlxNotificationCategory::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(ordinal, defaultExpiryDays);
}

void PlxPlayerNotification::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  // The sender's and the village's names travel as text beside their ids, so a reader can show
  // them without looking either up.
  wire(fromPlayerId, fromPlayerName, toPlayerId, villageName, villageId, objectId, notificationText, notification,
       isRead, createDate, expiryDate);
}

void PlxPlayerNotificationOption::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  // isEnabled is optional, so an option without a choice stays distinct from one switched off.
  wire(playerId, notification, isEnabled, createDate);
}

// Has no call to a base list, unlike its neighbours: the record derives straight from
// PlxTransportObject, so PlxZqObject's fields are not part of it.
void PlxPlayerNotify::Fields(Wire& wire) {
  wire(fromPlayerID, toPlayerID, notificationID, objectID, objectID2, endDate, source, sendingObjectID, quantity);
}

void PlxSystemNotification::Fields(Wire& wire) {
  PlxAssetContainer::Fields(wire);
  // interval and groupFilter pass as plain text; this layer does not interpret them.
  wire(notificationID, startTime, endTime, interval, groupFilter, isChat);
}

}  // namespace pelluna
