/*
 * Passes an award's fields over the wire and formats it as text, where linked records may be none.
 */
#include "protocol/model/awards/PlxQuestAwardElement.h"

#include "protocol/codec/Wire.h"
#include "protocol/model/homes/PlxPlayerMaze.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/templates/PlxItem.h"

namespace pelluna {

void PlxQuestAwardElement::Fields(Wire& wire) {
  // One list serves reading and writing, so its order is the wire format; instanceId stays out of
  // it.
  wire(oid, delta, objectType, sendingObjectID, asset, source, playerAvatar, playerItem, playerMaze, playerQuestObject,
       ruleAttributes);
}

std::string PlxQuestAwardElement::ToString() const {
  const std::string itemId = playerItem ? playerItem->itemID.ToString() : "null";
  // Both links are tested in turn, since an item record may lack its template.
  const String itemName = playerItem && playerItem->item ? playerItem->item->name : String("null");
  return fmt::format(
      "{} delta = {} objectType = {} SendingObjectid = {} source = {} instanceId = {} playerItem.itemid = {} item = {}",
      oid, delta, objectType, sendingObjectID, source, instanceId, itemId, itemName);
}

}  // namespace pelluna
