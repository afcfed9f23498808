#pragma once

#include <optional>

#include "core/collections/List.h"
#include "core/math/Vector3.h"
#include "core/object/Event.h"
#include "core/time/DateTime.h"
#include "protocol/model/items/PlxPlayerInventoryObject.h"

namespace pelluna {

class PlxInventoryPosition;
class PlxItem;

/// One stack of an owned item, wherever it is: dock, pet, outfit, property or another item.
class PlxPlayerItem : public PlxPlayerInventoryObject {
 public:
  PlxOID itemID;       ///< Its template.
  int ordinal = 0;     ///< The room in the low 8 bits, the place in a container above them.
  PlxOID parentPioId;  ///< The owned item that it is in or on.
  PlxOID slotId;
  PlxOID playerAvatarOutfitId;
  Ref<PlxInventoryPosition> inventoryPosition;
  bool isYard = false;
  PlxOID playerMazeId;    ///< The property where it is placed.
  PlxOID playerAvatarId;  ///< The pet that wears it.
  PlxOID playerId;
  bool isItemUsed = false;
  int sellPrice = 0;
  std::optional<DateTime> createDate;
  std::optional<DateTime> growthCompletionDate;
  std::optional<DateTime> growthStartDate;
  std::optional<DateTime> matureEndDate;
  std::optional<DateTime> decayEndDate;
  std::optional<DateTime> harvestDate;
  List<Ref<PlxPlayerItem>> attachedItems;
  PlxOID sendingID;
  int quantity = 0;
  int unitsToExpire = 0;
  int qualityIndex = 0;
  int itemState = 0;

  // Not on the wire.
  Ref<PlxItem> item;  ///< The template of itemID.
  Event<Ref<PlxPlayerItem>> OnQuantityInTransitChange;
  Event<int, int> OnStatusChanged;  ///< The old state and the new.

  PlxPlayerItem() = default;
  explicit PlxPlayerItem(const Ref<PlxPlayerItem>& source) { PlxPlayerItem::Copy(source); }

  /// Units that an operation in progress has claimed. The operation ends with a placement, ConsumeQuantity,
  /// CommitTransaction or CancelTransaction.
  int QuantityInTransit() const { return quantityInTransit; }
  void SetQuantityInTransit(int units);
  /// Units picked up in a drag that has not been accepted yet.
  int QuantityOnTheMove() const { return quantityOnTheMove; }
  void SetQuantityOnTheMove(int units) { quantityOnTheMove = units; }
  /// Claims the units on the move.
  void FinalizeTheMove();
  /// Takes the claimed units out of the stack. Returns whether any units are left.
  bool ConsumeQuantity();
  void CommitTransaction() { SetQuantityInTransit(0); }
  void CancelTransaction() { SetQuantityInTransit(0); }

  // Each of these puts the item in one place, takes it out of the others, and ends the transfer.
  void ChangePlayerMaze(PlxOID propertyId, int newOrdinal);
  void ChangeParent(PlxOID parentItemId) { Place({}, parentItemId, {}, {}); }
  void ChangeAvatar(PlxOID petId) { Place({}, {}, petId, {}); }
  void ChangeOutfit(PlxOID outfitId) { Place({}, {}, {}, outfitId); }
  void ResetParent() { Place({}, {}, {}, {}); }

  /// Takes over the whole placement of another record. The transfer goes on.
  void ChangeParent(const PlxPlayerItem& other);
  /// Also ends the transfer.
  void ChangeOrdinal(int newOrdinal);
  void ChangeSlot(PlxOID newSlotId) { slotId = newSlotId; }
  void ChangeState(int oldState, int newState);

  int GetRoomOrdinal() const { return ordinal & 0xFF; }
  int GetContainerOrdinal() const { return ordinal >> 8; }
  bool HasAttachments() const { return !attachedItems.IsEmpty(); }
  bool IsItemPlaced() const { return playerAvatarId || playerAvatarOutfitId || playerMazeId || parentPioId; }
  /// The room that it takes as it is turned, a hair under its nominal size so that neighbours do not overlap.
  Vector3 GetSize() const;

  /// Leaves the attachments, the template and the claimed units as they are.
  void Copy(const Ref<PlxZqObject>& source) override;

  void Fields(Wire& wire) override;

 private:
  void Place(PlxOID propertyId, PlxOID parentItemId, PlxOID petId, PlxOID outfitId);

  int quantityInTransit = 0;
  int quantityOnTheMove = 0;
};

}  // namespace pelluna
