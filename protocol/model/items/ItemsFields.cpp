// The field lists of this folder's records, kept out of their headers so that a file that includes a record
// does not compile the codec's field writer.

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/model/items/PlxComposedItem.h"
#include "protocol/model/items/PlxCraftableItem.h"
#include "protocol/model/items/PlxCraftableItemMap.h"
#include "protocol/model/items/PlxPlayerCollectible.h"
#include "protocol/model/items/PlxPlayerCollectionObject.h"
#include "protocol/model/items/PlxPlayerContainer.h"
#include "protocol/model/items/PlxPlayerContainerType.h"
#include "protocol/model/items/PlxPlayerCraftedItem.h"
#include "protocol/model/templates/PlxItem.h"

namespace pelluna {

// As in the other records here, the base class's fields go to the wire first and the record's own
// follow. A member left out of the list is not carried, so a new field in the header needs an
// entry here too.
void PlxComposedItem::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(createDate, objectID, objectName, objectBlob, mimeTypeID, fileSize, objectTypeNumber, playerID);
}

void PlxCraftableItem::Fields(Wire& wire) {
  PlxRuleContainer::Fields(wire);
  wire(resultingItem, craftableItemMaps, craftableTypeID, difficultyLevel);
}

void PlxCraftableItemMap::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  // The craftable item is given by id, while the item template is handed over as a record.
  wire(craftableItemId, item);
}

void PlxPlayerCollectible::Fields(Wire& wire) {
  PlxAssetContainer::Fields(wire);
  wire(amount, collectibleId);
}

void PlxPlayerCollectionObject::Fields(Wire& wire) {
  // The direct base is named although it declares no field list of its own; the call reaches the
  // one it inherits from PlxZqObject.
  PlxPlayerInventoryObject::Fields(wire);
  wire(item, collectionID, quantity);
}

void PlxPlayerContainer::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  // userStore and maxCapacity are the container's own values, separate from the fields of the same
  // names in playerContainerType.
  wire(playerContainerType, playerID, villageID, displayName, parentContainerID, capacity, villagePlotID, zoneID,
       homeThemeID, balance, userStore, maxCapacity);
}

void PlxPlayerContainerType::Fields(Wire& wire) {
  PlxAssetContainer::Fields(wire);
  wire(userStore, maxCapacity);
}

void PlxPlayerCraftedItem::Fields(Wire& wire) {
  PlxZqObject::Fields(wire);
  wire(playerId, craftableItem);
}

}  // namespace pelluna
