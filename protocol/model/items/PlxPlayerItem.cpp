/*
 * Keeps the placement of one stack and its unit counts in step. Units picked up in a drag are
 * first on the move; FinalizeTheMove adds them to the claimed units, and the claim ends when they
 * are consumed or when a placement or transaction call resets it. Changes to the claim pass
 * through SetQuantityInTransit, which is what tells listeners.
 */
#include "protocol/model/items/PlxPlayerItem.h"

#include <cmath>
#include <utility>

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/codec/Wire.h"
#include "protocol/model/geometry/CorvantaConversion.h"
#include "protocol/model/geometry/PlxInventoryPosition.h"
#include "protocol/model/templates/PlxItem.h"

namespace pelluna {
namespace {

// A size of 3 gives 2.99, and 0 counts as one unit and gives 0.99.
float Extent(int size) { return size == 0 ? 0.99f : static_cast<float>(size) - 0.01f; }

}  // namespace

void PlxPlayerItem::Fields(Wire& wire) {
  PlxPlayerInventoryObject::Fields(wire);
  wire(itemID, ordinal, parentPioId, slotId, playerAvatarOutfitId, inventoryPosition, isYard, playerMazeId,
       playerAvatarId, playerId, isItemUsed, sellPrice, createDate, growthCompletionDate, growthStartDate,
       matureEndDate, decayEndDate, harvestDate, attachedItems, sendingID, quantity, unitsToExpire, qualityIndex,
       itemState);
}

void PlxPlayerItem::SetQuantityInTransit(int units) {
  // The new count is stored before the event is raised, and setting the same count raises none.
  if (std::exchange(quantityInTransit, units) != units) OnQuantityInTransitChange.Raise(this);
}

void PlxPlayerItem::FinalizeTheMove() {
  SetQuantityInTransit(quantityInTransit + quantityOnTheMove);
  quantityOnTheMove = 0;
}

bool PlxPlayerItem::ConsumeQuantity() {
  // With 10 units and 4 claimed, 6 are left and the result is true. The stack shrinks before the
  // claim is reset, so listeners already see 6.
  quantity -= quantityInTransit;
  SetQuantityInTransit(0);
  return quantity > 0;
}

void PlxPlayerItem::Place(PlxOID propertyId, PlxOID parentItemId, PlxOID petId, PlxOID outfitId) {
  playerMazeId = propertyId;
  parentPioId = parentItemId;
  playerAvatarId = petId;
  playerAvatarOutfitId = outfitId;
  CommitTransaction();
}

void PlxPlayerItem::ChangePlayerMaze(PlxOID propertyId, int newOrdinal) {
  // Set before Place, whose commit can raise the event.
  ordinal = newOrdinal;
  Place(propertyId, {}, {}, {});
}

void PlxPlayerItem::ChangeParent(const PlxPlayerItem& other) {
  parentPioId = other.parentPioId;
  playerMazeId = other.playerMazeId;
  playerAvatarId = other.playerAvatarId;
  playerAvatarOutfitId = other.playerAvatarOutfitId;
  ordinal = other.ordinal;
  // Takes the reference itself, whereas Copy goes through PlxInventoryPosition::Copy.
  inventoryPosition = other.inventoryPosition;
}

void PlxPlayerItem::ChangeOrdinal(int newOrdinal) {
  ordinal = newOrdinal;
  CommitTransaction();
}

void PlxPlayerItem::ChangeState(int oldState, int newState) {
  itemState = newState;
  OnStatusChanged.Raise(oldState, newState);
}

Vector3 PlxPlayerItem::GetSize() const {
  Vector3 size =
      item ? Vector3(Extent(item->width), Extent(item->height), Extent(item->depth)) : Vector3::One() * Extent(0);
  // Turning can swap the extents and make them negative, hence the absolute values: 1.99 by 0.99
  // by 2.99, a quarter turn about y, becomes about 2.99 by 0.99 by 1.99.
  if (inventoryPosition) size = CorvantaConversion::QuaternionFromString(inventoryPosition->rotation) * size;
  return {std::abs(size.x), std::abs(size.y), std::abs(size.z)};
}

void PlxPlayerItem::Copy(const Ref<PlxZqObject>& source) {
  const auto other = source.As<PlxPlayerItem>();
  // Checked before the base copy, so a source of another type changes nothing.
  if (!other) return;
  PlxPlayerInventoryObject::Copy(source);
  itemID = other->itemID;
  ordinal = other->ordinal;
  parentPioId = other->parentPioId;
  slotId = other->slotId;
  playerAvatarOutfitId = other->playerAvatarOutfitId;
  inventoryPosition = PlxInventoryPosition::Copy(other->inventoryPosition);
  isYard = other->isYard;
  playerMazeId = other->playerMazeId;
  playerAvatarId = other->playerAvatarId;
  playerId = other->playerId;
  isItemUsed = other->isItemUsed;
  sellPrice = other->sellPrice;
  createDate = other->createDate;
  growthCompletionDate = other->growthCompletionDate;
  growthStartDate = other->growthStartDate;
  matureEndDate = other->matureEndDate;
  decayEndDate = other->decayEndDate;
  harvestDate = other->harvestDate;
  sendingID = other->sendingID;
  quantity = other->quantity;
  unitsToExpire = other->unitsToExpire;
  qualityIndex = other->qualityIndex;
  itemState = other->itemState;
}

}  // namespace pelluna
