#pragma once

#include "core/async/Promise.h"
#include "core/collections/List.h"
#include "world/homes/property/PropertyGrid.h"

namespace pelluna {

class HomeTheme;
class PlxPlayerItem;
class PlxStoreItem;

/// Buys one room of a property, and the doors that lead into it.
class RoomPurchase : public Counted {
 public:
  /// The first room is bought without asking, and comes with the front door.
  RoomPurchase(Weak<HomeTheme> property, Cell cell, bool firstRoom)
      : property(property), cell(cell), firstRoom(firstRoom) {}

  /// Resolves when the doors are in. Rejects when the player declines, and after telling them of any failure.
  Promise<> Purchase();

 private:
  using Item = Ref<PlxPlayerItem>;
  using Offers = List<Ref<PlxStoreItem>>;

  Promise<> Carry();
  /// Yields a room that was paid for earlier and never placed, or else a new one; none when the player declines.
  Promise<Item> ObtainRoom(Ref<PlxStoreItem> offer);
  /// Pays for the room.
  Promise<Item> InitiatePurchase(Ref<PlxStoreItem> offer);
  /// Puts the room into the property, and buys and places its doors.
  Promise<> FinalizePurchase(Item room, Offers doorOffers);
  Promise<bool> Confirm(int64_t price);
  void RefreshMap();
  Promise<> PlaceDoors(List<Item> doors);
  Promise<bool> PlaceOneDoor(Item door);
  Promise<bool> PlaceDoor(Item door, Cell room, Side side);

  Weak<HomeTheme> property;
  Cell cell;
  bool firstRoom;
  bool declined = false;
};

}  // namespace pelluna
