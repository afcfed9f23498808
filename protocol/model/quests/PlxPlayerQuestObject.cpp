/*
 * Lists the wire fields of a quest object and copies them between instances; the copy constructor
 * in the header relies on Copy too. item is in neither list.
 */
#include "protocol/model/quests/PlxPlayerQuestObject.h"

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/model/geometry/PlxObjectPosition.h"

namespace pelluna {

void PlxPlayerQuestObject::Fields(Wire& wire) {
  PlxPlayerInventoryObject::Fields(wire);
  wire(objectId, objectPosition, createDate, collectedDate, playerId, questId, playerQuestId, quantity, ordinal,
       sourceId);
}

void PlxPlayerQuestObject::Copy(const Ref<PlxZqObject>& source) {
  const auto other = source.As<PlxPlayerQuestObject>();
  if (!other) return;
  PlxPlayerInventoryObject::Copy(source);
  objectId = other->objectId;
  // Copied through PlxObjectPosition::Copy, since assigning the Ref would leave both quest objects
  // sharing one position.
  objectPosition = PlxObjectPosition::Copy(other->objectPosition);
  createDate = other->createDate;
  collectedDate = other->collectedDate;
  playerId = other->playerId;
  questId = other->questId;
  playerQuestId = other->playerQuestId;
  quantity = other->quantity;
  ordinal = other->ordinal;
  sourceId = other->sourceId;
}

}  // namespace pelluna
