// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/messages/commands/account/PlxLangLocalePair.h"
#include "protocol/messages/commands/content/PlxSiteFrame.h"
#include "protocol/messages/commands/games/PlxGame.h"
#include "protocol/messages/commands/votes/PlxView.h"
#include "protocol/messages/queries/reference/PlxGetAllBuildingsSvc.h"
#include "protocol/messages/queries/reference/PlxGetAllGamesSvc.h"
#include "protocol/messages/queries/reference/PlxGetAllItemCategoriesSvc.h"
#include "protocol/messages/queries/reference/PlxGetAllVillagesSvc.h"
#include "protocol/messages/queries/reference/PlxGetAllZonesSvc.h"
#include "protocol/messages/queries/reference/PlxGetAnnouncementSvc.h"
#include "protocol/messages/queries/reference/PlxGetAnnouncementsSvc.h"
#include "protocol/messages/queries/reference/PlxGetAssetsByOIDsSvc.h"
#include "protocol/messages/queries/reference/PlxGetBuildObjectsSvc.h"
#include "protocol/messages/queries/reference/PlxGetCMSVillageTemplatesLockedSvc.h"
#include "protocol/messages/queries/reference/PlxGetCMSVillageTemplatesUnlockedSvc.h"
#include "protocol/messages/queries/reference/PlxGetClientVersionInfoSvc.h"
#include "protocol/messages/queries/reference/PlxGetCmsVillageRolesSvc.h"
#include "protocol/messages/queries/reference/PlxGetCurrentAssetsSvc.h"
#include "protocol/messages/queries/reference/PlxGetGameTokenSvc.h"
#include "protocol/messages/queries/reference/PlxGetGamesSvc.h"
#include "protocol/messages/queries/reference/PlxGetHomeThemesSvc.h"
#include "protocol/messages/queries/reference/PlxGetItemByIdSvc.h"
#include "protocol/messages/queries/reference/PlxGetItemCategoriesSvc.h"
#include "protocol/messages/queries/reference/PlxGetItemCategoryByIdSvc.h"
#include "protocol/messages/queries/reference/PlxGetItemCategoryIdsSvc.h"
#include "protocol/messages/queries/reference/PlxGetLangLocaleSvc.h"
#include "protocol/messages/queries/reference/PlxGetObjectFromSKUSvc.h"
#include "protocol/messages/queries/reference/PlxGetObjectIdsByAdoptionNumberSvc.h"
#include "protocol/messages/queries/reference/PlxGetObjectsLockInfoSvc.h"
#include "protocol/messages/queries/reference/PlxGetPortalsSvc.h"
#include "protocol/messages/queries/reference/PlxGetPublicAssetsByOIDsSvc.h"
#include "protocol/messages/queries/reference/PlxGetPublicHomeThemesByOIDsSvc.h"
#include "protocol/messages/queries/reference/PlxGetPublicItemCategoriesSvc.h"
#include "protocol/messages/queries/reference/PlxGetPublicItemsByOIDsSvc.h"
#include "protocol/messages/queries/reference/PlxGetSiteFrameSvc.h"
#include "protocol/messages/queries/reference/PlxGetViewsSvc.h"
#include "protocol/messages/queries/reference/PlxGetVillageRolesSvc.h"
#include "protocol/messages/queries/reference/PlxGetYardItemsSvc.h"
#include "protocol/messages/queries/reference/PlxGetZoneGamesSvc.h"
#include "protocol/messages/queries/reference/PlxGetZonesSvc.h"
#include "protocol/messages/queries/reference/PlxPublicViewRequest.h"
#include "protocol/model/homes/PlxPlayerBuildObject.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/notifications/PlxAnnouncement.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxHomeTheme.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxItemCategory.h"
#include "protocol/model/villages/PlxVillage.h"
#include "protocol/model/villages/PlxVillageRole.h"
#include "protocol/model/villages/PlxVillageRolePlayer.h"
#include "protocol/model/villages/PlxVillageTemplate.h"
#include "protocol/model/world/PlxBuilding.h"
#include "protocol/model/world/PlxPortal.h"
#include "protocol/model/world/PlxZone.h"

namespace pelluna {

// The argument order sets the field order, here and in the bodies below. Only the members go in,
// without names or tags, so moving, adding or dropping an argument changes the message for both
// ends.
void PlxGetAllBuildingsSvc::PlxRequest::Fields(Wire& wire) { wire(zoneID); }

void PlxGetAllBuildingsSvc::PlxResponse::Fields(Wire& wire) { wire(buildings); }

void PlxGetAllGamesSvc::PlxResponse::Fields(Wire& wire) { wire(games); }

// Only the response has a body, since the request declares no override and uses the Fields it
// inherits from PlxClientService::PlxRequest.
void PlxGetAllItemCategoriesSvc::PlxResponse::Fields(Wire& wire) { wire(itemCategories); }

// The id list goes first and the paging numbers after it. Both are ints, so swapping page and
// pageSize would compile and change the meaning of the request.
void PlxGetAllVillagesSvc::PlxRequest::Fields(Wire& wire) { wire(oids, page, pageSize); }

// Three ints follow the list and only their position tells them apart: page 0 of 3 with 45
// villages in total goes as 0, 3, 45.
void PlxGetAllVillagesSvc::PlxResponse::Fields(Wire& wire) { wire(villageList, page, pageCount, totalCount); }

void PlxGetAllZonesSvc::PlxResponse::Fields(Wire& wire) { wire(zones); }

void PlxGetAnnouncementSvc::PlxRequest::Fields(Wire& wire) { wire(announcementID); }

void PlxGetAnnouncementSvc::PlxResponse::Fields(Wire& wire) { wire(announcement); }

void PlxGetAnnouncementsSvc::PlxRequest::Fields(Wire& wire) { wire(type); }

void PlxGetAnnouncementsSvc::PlxResponse::Fields(Wire& wire) { wire(announcements); }

void PlxGetAssetsByOIDsSvc::PlxRequest::Fields(Wire& wire) { wire(oids); }

// The list is passed as it stands, with no sorting or matching, so the promised order depends on
// whoever fills it.
void PlxGetAssetsByOIDsSvc::PlxResponse::Fields(Wire& wire) { wire(assets); }

void PlxGetBuildObjectsSvc::PlxResponse::Fields(Wire& wire) { wire(playerBuildObjects); }

void PlxGetCMSVillageTemplatesLockedSvc::PlxRequest::Fields(Wire& wire) { wire(purchase); }

void PlxGetCMSVillageTemplatesLockedSvc::PlxResponse::Fields(Wire& wire) { wire(templateList); }

void PlxGetCMSVillageTemplatesUnlockedSvc::PlxRequest::Fields(Wire& wire) { wire(purchase); }

void PlxGetCMSVillageTemplatesUnlockedSvc::PlxResponse::Fields(Wire& wire) { wire(templateList); }

void PlxGetClientVersionInfoSvc::PlxRequest::Fields(Wire& wire) { wire(clientName); }

void PlxGetClientVersionInfoSvc::PlxResponse::Fields(Wire& wire) { wire(clientVersionInfo); }

// Ends with the same three ints in the same order as the response of PlxGetAllVillagesSvc.
void PlxGetCmsVillageRolesSvc::PlxResponse::Fields(Wire& wire) { wire(villageRoles, page, pageCount, totalCount); }

void PlxGetCurrentAssetsSvc::PlxRequest::Fields(Wire& wire) { wire(exclusionList, langlocalePairID); }

void PlxGetCurrentAssetsSvc::PlxResponse::Fields(Wire& wire) { wire(assets); }

void PlxGetGameTokenSvc::PlxResponse::Fields(Wire& wire) { wire(token); }

void PlxGetGamesSvc::PlxResponse::Fields(Wire& wire) { wire(games); }

void PlxGetHomeThemesSvc::PlxResponse::Fields(Wire& wire) { wire(homeThemes); }

void PlxGetItemByIdSvc::PlxRequest::Fields(Wire& wire) { wire(itemID); }

void PlxGetItemByIdSvc::PlxResponse::Fields(Wire& wire) { wire(item); }

// The body has the same shape as in the other item category lists, so kType, not the content,
// tells these messages apart.
void PlxGetItemCategoriesSvc::PlxResponse::Fields(Wire& wire) { wire(itemCategories); }

void PlxGetItemCategoryByIdSvc::PlxRequest::Fields(Wire& wire) { wire(itemCategoryID); }

void PlxGetItemCategoryByIdSvc::PlxResponse::Fields(Wire& wire) { wire(itemCategory); }

void PlxGetItemCategoryIdsSvc::PlxResponse::Fields(Wire& wire) { wire(itemCategoryIDs); }

void PlxGetLangLocaleSvc::PlxResponse::Fields(Wire& wire) { wire(langLocales); }

void PlxGetObjectFromSKUSvc::PlxRequest::Fields(Wire& wire) { wire(sku); }

void PlxGetObjectFromSKUSvc::PlxResponse::Fields(Wire& wire) { wire(objectID, assetContainer); }

// The member's type decides what the wire is given: widening int16_t in the header would change
// this field without any edit here.
void PlxGetObjectIdsByAdoptionNumberSvc::PlxRequest::Fields(Wire& wire) { wire(adoptionNumber); }

void PlxGetObjectIdsByAdoptionNumberSvc::PlxResponse::Fields(Wire& wire) { wire(objectIDs); }

void PlxGetObjectsLockInfoSvc::PlxRequest::Fields(Wire& wire) { wire(objectID); }

void PlxGetObjectsLockInfoSvc::PlxResponse::Fields(Wire& wire) { wire(locked); }

// Two ids of one type, told apart only by position: the zone, then the building.
void PlxGetPortalsSvc::PlxRequest::Fields(Wire& wire) { wire(fromZoneID, fromBuildingID); }

void PlxGetPortalsSvc::PlxResponse::Fields(Wire& wire) { wire(portals); }

// The request has no body of its own here, because it inherits PlxPublicByOIDsRequest::Fields,
// which passes the ids and then the view.
void PlxGetPublicAssetsByOIDsSvc::PlxResponse::Fields(Wire& wire) { wire(assets); }

void PlxGetPublicHomeThemesByOIDsSvc::PlxResponse::Fields(Wire& wire) { wire(themes); }

// Unlike the queries by id, the request inherits PlxPublicViewRequest::Fields directly and so
// passes the six view fields alone.
void PlxGetPublicItemCategoriesSvc::PlxResponse::Fields(Wire& wire) { wire(itemCategories); }

void PlxGetPublicItemsByOIDsSvc::PlxResponse::Fields(Wire& wire) { wire(items); }

// Passes seven fields: typeValue, then the six of the view. An override replaces the base version,
// so without the call to it the language, tier, dates and preview flag would be left out.
void PlxGetSiteFrameSvc::PlxRequest::Fields(Wire& wire) {
  wire(typeValue);
  // The qualified name picks the base version; a plain Fields(wire) would call this override again
  // without end.
  PlxPublicViewRequest::Fields(wire);
}

void PlxGetSiteFrameSvc::PlxResponse::Fields(Wire& wire) { wire(siteFrame, assetDeliveryURL); }

void PlxGetViewsSvc::PlxRequest::Fields(Wire& wire) { wire(filter); }

void PlxGetViewsSvc::PlxResponse::Fields(Wire& wire) { wire(views); }

void PlxGetVillageRolesSvc::PlxRequest::Fields(Wire& wire) { wire(villageID); }

void PlxGetVillageRolesSvc::PlxResponse::Fields(Wire& wire) { wire(villageRolePlayers); }

void PlxGetYardItemsSvc::PlxRequest::Fields(Wire& wire) { wire(playerID); }

void PlxGetYardItemsSvc::PlxResponse::Fields(Wire& wire) { wire(yardItems); }

void PlxGetZoneGamesSvc::PlxRequest::Fields(Wire& wire) { wire(zoneId, dailyLimit); }

void PlxGetZoneGamesSvc::PlxResponse::Fields(Wire& wire) { wire(games); }

void PlxGetZonesSvc::PlxRequest::Fields(Wire& wire) { wire(zoneIDS); }

void PlxGetZonesSvc::PlxResponse::Fields(Wire& wire) { wire(zones); }

// Serves the public queries for assets, home themes and items, whose requests add no override, so
// an edit here changes all three messages.
void PlxPublicByOIDsRequest::Fields(Wire& wire) {
  // The ids must come before the view: a request for two ids passes a list of two, then
  // langlocalePairID, tierID and the rest.
  wire(oids);
  PlxPublicViewRequest::Fields(wire);
}

// The shared part of the public requests, used alone or after a derived record's own field. A
// field added here appears in each of them, at the end of the message if it is added last.
void PlxPublicViewRequest::Fields(Wire& wire) {
  // The dates are passed even when they hold no value, so the wire gets six arguments each time.
  // The preview flag is passed whatever previewDate holds; nothing here ties the two together.
  wire(langlocalePairID, tierID, birthDate, registrationDate, previewDate, isPreviewEnabled);
}

}  // namespace pelluna
