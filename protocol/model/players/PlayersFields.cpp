// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/Wire.h"
#include "protocol/model/players/PlxDodirDataTO.h"
#include "protocol/model/players/PlxPlayerBookmark.h"
#include "protocol/model/players/PlxPlayerExperienceLevel.h"
#include "protocol/model/players/PlxPlayerExternalSite.h"
#include "protocol/model/players/PlxPlayerSetting.h"
#include "protocol/model/players/PlxPlayerStats.h"
#include "protocol/model/players/PlxPlayerStatsType.h"

namespace pelluna {

void PlxDodirDataTO::Fields(Wire& wire) { wire(dodirActionID, dodirMessage, dodirExpiryDate, dodirConfirmed); }

void PlxPlayerBookmark::Fields(Wire& wire) {
  PlxPlayerInventoryObject::Fields(wire);
  wire(playerID, bookmarkObjectID, bookmarkObjectType, bookmarkOwnerID, bookmarkLocationID);
}

void PlxPlayerExperienceLevel::Fields(Wire& wire) {
  PlxAssetContainer::Fields(wire);
  wire(level, minExperienceValue, maxExperienceValue, minPlayTimeMinutes, maxPlayTimeMinutes);
}

void PlxPlayerExternalSite::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(createDate, playerId, siteName, sitePlayerId, token);
}

void PlxPlayerSetting::Fields(Wire& wire) {
  PlxPlayerInventoryObject::Fields(wire);
  wire(playerID, settingName, value);
}

void PlxPlayerStats::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(playerAvatarId, statsTypeId, level, objectID);
}

void PlxPlayerStatsType::Fields(Wire& wire) {
  PlxAssetContainer::Fields(wire);
  wire(v, isAvatar, name);
}

}  // namespace pelluna
