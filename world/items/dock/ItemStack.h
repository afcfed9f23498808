#pragma once

#include "client/shell/dragging/IDropTarget.h"
#include "core/collections/List.h"
#include "core/object/Ref.h"

namespace pelluna {

class PlxItem;
class PlxOID;
class PlxPlayerItem;

/// The owned items that share one tile. The records are the inventory's own.
struct ItemStack {
  using Items = List<Ref<PlxPlayerItem>>;

  /// What a drop target is handed.
  struct Reservation {
    int index = 0;
    Items items = Items::Create();
  };

  /// A container that holds something has a tile to itself; other items share their template's.
  static PlxOID KeyOf(const PlxPlayerItem& item);

  int Quantity() const;
  int InTransit() const;
  int Available() const { return Quantity() - InTransit(); }
  /// The first item with a free unit, if asked for and there is one; else the first with units in transit.
  Ref<PlxPlayerItem> GetItem(bool sourceToDestination) const;
  /// Marks free units as on the move. `capacity` counts only for DESTINATION_CAPACITY.
  Reservation Reserve(QuantityTransfer rule, int capacity) const;

  Items items = Items::Create();
};

}  // namespace pelluna
