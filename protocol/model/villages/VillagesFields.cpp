// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/model/villages/PlxPlayerVillage.h"
#include "protocol/model/villages/PlxVillage.h"
#include "protocol/model/villages/PlxVillageFlag.h"
#include "protocol/model/villages/PlxVillageInvite.h"
#include "protocol/model/villages/PlxVillageItem.h"
#include "protocol/model/villages/PlxVillageNameGenerator.h"
#include "protocol/model/villages/PlxVillagePlot.h"
#include "protocol/model/villages/PlxVillageRole.h"
#include "protocol/model/villages/PlxVillageRoleCategory.h"
#include "protocol/model/villages/PlxVillageRolePlayer.h"
#include "protocol/model/villages/PlxVillageShard.h"
#include "protocol/model/villages/PlxVillageTemplate.h"
#include "protocol/model/villages/PlxVillageTemplatePlot.h"
#include "protocol/model/villages/PlxVillageTheme.h"

namespace pelluna {

void PlxPlayerVillage::Fields(Wire& wire) {
  // The inherited values go first, then the record's own, as in each list below.
  PlxZqObject::Fields(wire);
  wire(createDate, homeVillagePlotID, storeVillagePlotID, playerContainerID, playerMazeID, ordinal, playerID,
       villageID);
}

void PlxVillage::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  // The theme and the three lists carry whole objects. PlxVillageTheme adds no members and has no
  // list in this file, so it goes through the one that it inherits.
  wire(nextVillageID, prevVillageID, villageShardID, villageTemplateID, villageFlagID, mayorPlayerID, villageTheme,
       villagePlots, villageRolePlayers, villageItems, isOpen, isPublic, villageName, shardNo, rating);
}

void PlxVillageFlag::Fields(Wire& wire) {
  PlxAssetContainer::Fields(wire);
  wire(ptag);
}

void PlxVillageInvite::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  // Three optional dates stand in a row, and later three ids. Exchanging two of the same type
  // would still compile, yet put an acceptance where a rejection belongs.
  wire(createDate, acceptedDate, rejectedDate, isSender, senderPlayerID, receiverPlayerID, villageID);
}

void PlxVillageItem::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  // The position goes as three separate ints, but the rotation as a String.
  wire(playerID, x, y, z, rotation, ordinal, itemID, itemType, villageID);
}

void PlxVillageNameGenerator::Fields(Wire& wire) {
  PlxAssetContainer::Fields(wire);
  wire(segment, generatedName);
}

void PlxVillagePlot::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  // plotNO is optional here, unlike plotNo in PlxVillageTemplatePlot, where a plot always has a
  // number and 0 is the default.
  wire(createDate, plotNO, villageID, plotTypeID, playerID, isStore);
}

void PlxVillageRole::Fields(Wire& wire) {
  PlxAssetContainer::Fields(wire);
  // The categories go as a list of ids within the role; PlxVillageRoleCategory expresses a single
  // such link as a record of its own.
  wire(pTag, listCategoryID);
}

void PlxVillageRoleCategory::Fields(Wire& wire) {
  PlxAssetContainer::Fields(wire);
  wire(villageRoleID, itemCategoryID);
}

void PlxVillageRolePlayer::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  // All three values are PlxOIDs, so the compiler cannot notice a changed order.
  wire(villageRoleID, playerID, villageID);
}

void PlxVillageShard::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  // The next and previous villages are ints here but PlxOIDs in PlxVillage, so the two records'
  // links cannot simply be assigned to each other.
  wire(village_id, isOpen, isPublic, nextVillageId, prevVillageId, villageThemeId);
}

void PlxVillageTemplate::Fields(Wire& wire) {
  PlxAssetContainer::Fields(wire);
  // The template's plots travel inside it as objects, and each also names a template through its
  // villageTemplateID.
  wire(villageTemplatePlots, villageTheme, width, length, sellPrice);
}

void PlxVillageTemplatePlot::Fields(Wire& wire) {
  PlxAssetContainer::Fields(wire);
  // The same plot type and store flag as in PlxVillagePlot, but no player or creation date: a
  // layout plot has no field for an occupant.
  wire(villageTemplateID, plotTypeID, plotNo, isStore);
}

}  // namespace pelluna
