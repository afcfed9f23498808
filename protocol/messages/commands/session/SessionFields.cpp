// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/messages/commands/session/PlxClientEnvironmentData.h"
#include "protocol/messages/commands/session/PlxEnterBuildingSvc.h"
#include "protocol/messages/commands/session/PlxEnterStoreSvc.h"
#include "protocol/messages/commands/session/PlxExitStoreSvc.h"
#include "protocol/messages/commands/session/PlxHeartbeatSvc.h"
#include "protocol/messages/commands/session/PlxInitLocationSvc.h"
#include "protocol/messages/commands/session/PlxKickOutFromLocationSvc.h"
#include "protocol/messages/commands/session/PlxKickoutSvc.h"
#include "protocol/messages/commands/session/PlxLoadPlayerSettingsSvc.h"
#include "protocol/messages/commands/session/PlxLogSvc.h"
#include "protocol/messages/commands/session/PlxLoginSvc.h"
#include "protocol/messages/commands/session/PlxReLoginSvc.h"
#include "protocol/messages/commands/session/PlxSavePlayerSettingsSvc.h"
#include "protocol/messages/commands/session/PlxSiteInfo.h"
#include "protocol/messages/commands/session/PlxSummonPlayerToLocationSvc.h"
#include "protocol/messages/commands/session/PlxUpdateOnlineStatusSvc.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/geometry/PlxPosition.h"
#include "protocol/model/geometry/PlxQth.h"
#include "protocol/model/homes/PlxPlayerHome.h"
#include "protocol/model/players/PlxEncryptedString.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/players/PlxPlayerInfoTO.h"
#include "protocol/model/players/PlxPlayerSetting.h"
#include "protocol/model/players/PlxPlayerStats.h"
#include "protocol/model/villages/PlxVillage.h"
#include "protocol/model/world/PlxZoneInstance.h"

namespace pelluna {

// The call passes values without names, so their order is all that tells one field from a
// neighbour of the same type. As an override it replaces the base's Fields and does not call it,
// so a field listed by the base would not be passed from here.
void PlxClientEnvironmentData::Fields(Wire& wire) {
  wire(vexoVersion, userAgent, screenResolution, machineOs, userTime, utcOffsetInMinutes, ipAddress);
}

// This answer is a type at namespace level, not a PlxResponse nested in PlxEnterBuildingSvc, hence
// the single qualifier. The location and login answers below are built the same way.
void PlxEnterBuildingSvcResponse::Fields(Wire& wire) { wire(buildingID); }

void PlxEnterBuildingSvc::PlxRequest::Fields(Wire& wire) {
  wire(locID, buildingID, playerAvatarIds, pos, orientations, parentOrdinalPairs);
}

// Entering and leaving a store pass the same single field, so the body alone cannot tell the two
// calls apart.
void PlxEnterStoreSvc::PlxRequest::Fields(Wire& wire) { wire(storeID); }

void PlxExitStoreSvc::PlxRequest::Fields(Wire& wire) { wire(storeID); }

void PlxHeartbeatSvc::PlxRequest::Fields(Wire& wire) { wire(activity, inactivityTime); }

// The login answer lists a currentServerTime too, so a change to how the client reads the server's
// time concerns both lists.
void PlxHeartbeatSvc::PlxResponse::Fields(Wire& wire) { wire(currentServerTime); }

void PlxInitLocationSvcResponse::Fields(Wire& wire) {
  wire(zoneInstance, village, home, syncServerToken, syncServerIP, syncServerPort);
}

void PlxInitLocationSvc::PlxRequest::Fields(Wire& wire) { wire(locID, playerVillagerIds); }

void PlxKickOutFromLocationSvc::PlxRequest::Fields(Wire& wire) { wire(playersToKickOut); }

void PlxKickOutFromLocationSvc::PlxResponse::Fields(Wire& wire) { wire(status); }

// Names one player and a village, where PlxKickOutFromLocationSvc passes playersToKickOut and no
// place.
void PlxKickoutSvc::PlxRequest::Fields(Wire& wire) { wire(kickedPlayerID, villageID); }

void PlxLoadPlayerSettingsSvc::PlxRequest::Fields(Wire& wire) { wire(settingName); }

void PlxLoadPlayerSettingsSvc::PlxResponse::Fields(Wire& wire) { wire(playerSettings); }

void PlxLogSvc::PlxRequest::Fields(Wire& wire) { wire(message); }

// sessionID and conversationID, third and fourth here, are the values that a later PlxReLoginSvc
// request has to bring back.
void PlxLoginSvcResponse::Fields(Wire& wire) {
  wire(siteInfo, status, sessionID, conversationID, assetDeliveryURL, player, maxOutfit, playerStats, playerInfoTO,
       currentServerTime, systemLockoutTime, systemShutdownTime, clientInactivityTimeout, rvl);
}

void PlxLoginSvc::PlxRequest::Fields(Wire& wire) {
  wire(loginID, password, sitePIN, languageLocalePairID, userQueueingToken, clientEnvInfo, token, loginType, rvl);
}

// Needs an earlier login answer: one with conversationID 7 leads to a request that passes its
// sessionID first and 7 second.
void PlxReLoginSvc::PlxRequest::Fields(Wire& wire) { wire(sessionId, originalConversationId, loginName, token); }

void PlxSavePlayerSettingsSvc::PlxRequest::Fields(Wire& wire) { wire(settingName, value); }

// The outer two fields are PlxOIDs and the inner two are Strings, so a swap within either pair
// would compile and put a value in the wrong place.
void PlxSiteInfo::Fields(Wire& wire) { wire(siteId, nicknameFirst, nicknameLast, siteUserId); }

// A request built with REJECT_REQUEST passes the player's id and then 2.
void PlxSummonPlayerToLocationSvc::PlxRequest::Fields(Wire& wire) { wire(notifiedPlayerID, action); }

void PlxUpdateOnlineStatusSvc::PlxRequest::Fields(Wire& wire) { wire(onlineStatus); }

}  // namespace pelluna
