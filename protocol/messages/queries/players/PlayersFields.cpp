// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/messages/commands/pets/PlxAvatarAdoptionItem.h"
#include "protocol/messages/queries/players/PlxGetAdoptionObjectsByAvatarSvc.h"
#include "protocol/messages/queries/players/PlxGetAuthenticationPlayerExternalSiteMapSvc.h"
#include "protocol/messages/queries/players/PlxGetAvatarImagesSvc.h"
#include "protocol/messages/queries/players/PlxGetAvatarItemsSvc.h"
#include "protocol/messages/queries/players/PlxGetAvatarsSvc.h"
#include "protocol/messages/queries/players/PlxGetInventoryObjectsSvc.h"
#include "protocol/messages/queries/players/PlxGetOtherPlayerDetailsListSvc.h"
#include "protocol/messages/queries/players/PlxGetOtherPlayerDetailsSvc.h"
#include "protocol/messages/queries/players/PlxGetOutfitItemsSvc.h"
#include "protocol/messages/queries/players/PlxGetOutfitsSvc.h"
#include "protocol/messages/queries/players/PlxGetParentChildAccountsSvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerAccountByKraIdSvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerAvatarsByBirthdaySvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerAvatarsSvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerContainerByPlayerSvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerContainerTypeSvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerExternalSiteMapSvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerHomeThemesSvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerIdByKraIdSvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerInventoryByItemCategorySvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerStatsSvc.h"
#include "protocol/messages/queries/players/PlxGetPlayerWorldnameByKraIdSvc.h"
#include "protocol/messages/queries/players/PlxGetPublicAvatarAccentsByOIDsSvc.h"
#include "protocol/messages/queries/players/PlxGetRandomNamesSvc.h"
#include "protocol/messages/queries/players/PlxGetRandomWorldNameSvc.h"
#include "protocol/messages/queries/players/PlxGetRequiredExperienceSvc.h"
#include "protocol/messages/queries/players/PlxGetShowcaseAvatarSvc.h"
#include "protocol/messages/queries/players/PlxGetShowcaseAvatarsSvc.h"
#include "protocol/messages/queries/players/PlxGetStatsTypeSvc.h"
#include "protocol/messages/queries/players/PlxGetTiersSvc.h"
#include "protocol/model/items/PlxPlayerContainer.h"
#include "protocol/model/items/PlxPlayerContainerType.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/PlxAvatarShowcase.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/pets/PlxPlayerAvatarImage.h"
#include "protocol/model/pets/PlxPlayerAvatarOutfit.h"
#include "protocol/model/players/PlxEncryptedString.h"
#include "protocol/model/players/PlxOtherPlayerDetails.h"
#include "protocol/model/players/PlxPlayerAccount.h"
#include "protocol/model/players/PlxPlayerExperienceLevel.h"
#include "protocol/model/players/PlxPlayerExternalSite.h"
#include "protocol/model/players/PlxPlayerStats.h"
#include "protocol/model/players/PlxPlayerStatsType.h"
#include "protocol/model/players/PlxTier.h"
#include "protocol/model/templates/PlxAvatar.h"
#include "protocol/model/templates/PlxAvatarAccent.h"
#include "protocol/model/templates/PlxHomeTheme.h"

namespace pelluna {

// A member added to a record's header must be added to its call here too, or the call does not
// hand it to wire.
void PlxGetAdoptionObjectsByAvatarSvc::PlxRequest::Fields(Wire& wire) { wire(avatarId); }

void PlxGetAdoptionObjectsByAvatarSvc::PlxResponse::Fields(Wire& wire) { wire(avatarAdoptionItems); }

// Three values go out, the site before the user and the password last, and the answer below passes
// a single token.
void PlxGetAuthenticationPlayerExternalSiteMapSvc::PlxRequest::Fields(Wire& wire) { wire(siteName, userId, password); }

void PlxGetAuthenticationPlayerExternalSiteMapSvc::PlxResponse::Fields(Wire& wire) { wire(token); }

void PlxGetAvatarImagesSvc::PlxRequest::Fields(Wire& wire) { wire(playerAvatarIDs); }

void PlxGetAvatarImagesSvc::PlxResponse::Fields(Wire& wire) { wire(playerAvatarImages); }

// The avatar goes before the player here, while the requests for containers and stats further down
// put the player first.
void PlxGetAvatarItemsSvc::PlxRequest::Fields(Wire& wire) { wire(playerAvatarID, playerID); }

void PlxGetAvatarItemsSvc::PlxResponse::Fields(Wire& wire) { wire(avatarItems); }

// The member is spelled avatarIDS with a capital S, unlike playerAvatarIDs above, so a search for
// one spelling misses the other when case matters.
void PlxGetAvatarsSvc::PlxRequest::Fields(Wire& wire) { wire(avatarIDS); }

void PlxGetAvatarsSvc::PlxResponse::Fields(Wire& wire) { wire(avatars); }

// The container goes first, then the category ids, then the item ids; keep the last two apart, as
// both names speak of item ids.
void PlxGetInventoryObjectsSvc::PlxRequest::Fields(Wire& wire) { wire(containerID, itemCategoryIDs, playerItemIDs); }

void PlxGetInventoryObjectsSvc::PlxResponse::Fields(Wire& wire) { wire(playerItems); }

// The list form of the query: it passes playerIDs, where PlxGetOtherPlayerDetailsSvc below passes
// one playerID.
void PlxGetOtherPlayerDetailsListSvc::PlxRequest::Fields(Wire& wire) { wire(playerIDs); }

void PlxGetOtherPlayerDetailsListSvc::PlxResponse::Fields(Wire& wire) { wire(playerDetailsList); }

void PlxGetOtherPlayerDetailsSvc::PlxRequest::Fields(Wire& wire) { wire(playerID); }

// The member is otherPlayerDetails here but playerDetailsList in the list form, so code moved from
// one to the other must change the name.
void PlxGetOtherPlayerDetailsSvc::PlxResponse::Fields(Wire& wire) { wire(otherPlayerDetails); }

// Takes the outfit's id, not the avatar's, before the player; PlxGetOutfitsSvc below takes the
// avatar's id in that place.
void PlxGetOutfitItemsSvc::PlxRequest::Fields(Wire& wire) { wire(playerAvatarOutfitID, playerID); }

void PlxGetOutfitItemsSvc::PlxResponse::Fields(Wire& wire) { wire(outfitItems); }

// Passes the same names in the same order as PlxGetAvatarItemsSvc; the two requests differ in
// type, and their answers in what they carry.
void PlxGetOutfitsSvc::PlxRequest::Fields(Wire& wire) { wire(playerAvatarID, playerID); }

void PlxGetOutfitsSvc::PlxResponse::Fields(Wire& wire) { wire(playerAvatarOutfits); }

void PlxGetParentChildAccountsSvc::PlxRequest::Fields(Wire& wire) { wire(parentID); }

void PlxGetParentChildAccountsSvc::PlxResponse::Fields(Wire& wire) { wire(playerAccounts); }

// Uses the same key, kraUserId, as PlxGetPlayerIdByKraIdSvc, but the answer here passes
// playerAccount where that one passes playerId.
void PlxGetPlayerAccountByKraIdSvc::PlxRequest::Fields(Wire& wire) { wire(kraUserId); }

void PlxGetPlayerAccountByKraIdSvc::PlxResponse::Fields(Wire& wire) { wire(playerAccount); }

void PlxGetPlayerAvatarsByBirthdaySvc::PlxResponse::Fields(Wire& wire) { wire(avatars); }

// The player member is spelled playerId here and playerID in many other requests of this file, so
// copy the name from the record itself.
void PlxGetPlayerAvatarsSvc::PlxRequest::Fields(Wire& wire) { wire(playerId, playerMazeId, filterIDs); }

// Passes two members, avatars before clothing; the other answers in this file with an avatars
// member pass that one alone.
void PlxGetPlayerAvatarsSvc::PlxResponse::Fields(Wire& wire) { wire(avatars, clothing); }

// The flag is isStore here and isUserStore in PlxGetPlayerContainerTypeSvc below; the two belong
// to different records and are not interchangeable by name.
void PlxGetPlayerContainerByPlayerSvc::PlxRequest::Fields(Wire& wire) { wire(playerID, isStore); }

void PlxGetPlayerContainerByPlayerSvc::PlxResponse::Fields(Wire& wire) { wire(playerContainers); }

void PlxGetPlayerContainerTypeSvc::PlxRequest::Fields(Wire& wire) { wire(isUserStore); }

void PlxGetPlayerContainerTypeSvc::PlxResponse::Fields(Wire& wire) { wire(playerContainerTypes); }

void PlxGetPlayerExternalSiteMapSvc::PlxRequest::Fields(Wire& wire) { wire(playerId); }

void PlxGetPlayerExternalSiteMapSvc::PlxResponse::Fields(Wire& wire) { wire(playerExternalSiteList); }

void PlxGetPlayerHomeThemesSvc::PlxResponse::Fields(Wire& wire) { wire(homeThemes); }

void PlxGetPlayerIdByKraIdSvc::PlxRequest::Fields(Wire& wire) { wire(kraUserId); }

void PlxGetPlayerIdByKraIdSvc::PlxResponse::Fields(Wire& wire) { wire(playerId); }

// Passes the player id alone; the call names no category, whatever the type's name suggests.
void PlxGetPlayerInventoryByItemCategorySvc::PlxRequest::Fields(Wire& wire) { wire(playerID); }

// Shares the member name playerItems with the answer of PlxGetInventoryObjectsSvc, though the two
// records have separate definitions, so changing one call leaves the other as it is.
void PlxGetPlayerInventoryByItemCategorySvc::PlxResponse::Fields(Wire& wire) { wire(playerItems); }

// The single player id goes before the list of parent ids.
void PlxGetPlayerStatsSvc::PlxRequest::Fields(Wire& wire) { wire(playerID, parentIDs); }

void PlxGetPlayerStatsSvc::PlxResponse::Fields(Wire& wire) { wire(playerStats); }

// The key is kraToken, not the kraUserId that the other two queries with KraId in their names
// pass.
void PlxGetPlayerWorldnameByKraIdSvc::PlxRequest::Fields(Wire& wire) { wire(kraToken); }

void PlxGetPlayerWorldnameByKraIdSvc::PlxResponse::Fields(Wire& wire) { wire(worldName); }

void PlxGetPublicAvatarAccentsByOIDsSvc::PlxResponse::Fields(Wire& wire) { wire(accents); }

// The amount goes before the kind of name part, so a request with amount 5 passes 5 first and
// namePartType second.
void PlxGetRandomNamesSvc::PlxRequest::Fields(Wire& wire) { wire(amount, namePartType); }

void PlxGetRandomNamesSvc::PlxResponse::Fields(Wire& wire) { wire(names); }

void PlxGetRandomWorldNameSvc::PlxRequest::Fields(Wire& wire) { wire(gender); }

// The member has the same name as in the answer of PlxGetPlayerWorldnameByKraIdSvc; tell the two
// answers apart by their type.
void PlxGetRandomWorldNameSvc::PlxResponse::Fields(Wire& wire) { wire(worldName); }

void PlxGetRequiredExperienceSvc::PlxRequest::Fields(Wire& wire) { wire(level); }

void PlxGetRequiredExperienceSvc::PlxResponse::Fields(Wire& wire) {
  // Passes the experience bounds, then the time bounds, with the minimum before the maximum in
  // both pairs, and playerExperienceLevel last. With 100, 200, 10 and 20 in the four bounds, wire
  // is given 100, 200, 10, 20 and then the level.
  wire(minExperience, maxExperience, minTimePlayed, maxTimePlayed, playerExperienceLevel);
}

// Asks by one avatar id, while PlxGetShowcaseAvatarsSvc below asks by rarity and size and passes
// no avatar id.
void PlxGetShowcaseAvatarSvc::PlxRequest::Fields(Wire& wire) { wire(playerAvatarID); }

void PlxGetShowcaseAvatarSvc::PlxResponse::Fields(Wire& wire) { wire(showcase); }

void PlxGetShowcaseAvatarsSvc::PlxRequest::Fields(Wire& wire) { wire(rarity, size); }

// The member keeps the singular name showcase, as in the answer of PlxGetShowcaseAvatarSvc, so the
// name alone does not tell which answer is being read.
void PlxGetShowcaseAvatarsSvc::PlxResponse::Fields(Wire& wire) { wire(showcase); }

void PlxGetStatsTypeSvc::PlxResponse::Fields(Wire& wire) { wire(playerStatsTypes); }

void PlxGetTiersSvc::PlxResponse::Fields(Wire& wire) { wire(tiers); }

}  // namespace pelluna
