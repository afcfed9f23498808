#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/messages/commands/games/PlxSlot.h"
#include "protocol/messages/world/pushes/PlxAddObjectNotify.h"
#include "protocol/messages/world/pushes/PlxChangeObjectNotify.h"
#include "protocol/messages/world/pushes/PlxChangeObjectParentNotify.h"
#include "protocol/messages/world/pushes/PlxRemoveObjectNotify.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxItemCategory.h"
#include "sandbox/server/Handler.h"

namespace pelluna::sandbox {

/// An item template.
struct ItemType : PlxItem {
  /// Whether units of it share one record.
  bool stacks = false;
  /// How many of it each starter begins with, by the starter's name.
  OrderedMap<String, int> startsWith;
  /// What eating one does to the pet's care statistics, by statistic.
  OrderedMap<PlxOID, int> feeds;
};

extern const Section<ItemType> kItems;
extern const Section<PlxItemCategory> kCategories;
extern const Section<PlxSlot> kSlots;

/// All that a player owns, wherever it is. An item names its holder; nothing is nested here.
struct Inventory : PlxTransportObject {
  static constexpr const char* kName = "inventory";
  List<Ref<PlxPlayerItem>> items;

  /// Refuses the call when the player has no such item.
  Ref<PlxPlayerItem> Item(PlxOID id) const;
  /// The same, for an item that has to be in the dock.
  Ref<PlxPlayerItem> LooseItem(PlxOID id) const;
  int Quantity(PlxOID itemType) const;
  List<Ref<PlxPlayerItem>> WornBy(const List<Ref<PlxPlayerAvatar>>& pets) const;
  /// The item as a client gets it, with what is attached to it inside.
  Ref<PlxPlayerItem> WithAttachments(const Ref<PlxPlayerItem>& item) const;
  /// Uses up units of an item, and refuses the call when there are too few. What it held goes back to the dock.
  void Take(PlxOID id, int quantity);

  void Fields(Wire& wire) override { wire(items); }
};

/// Puts units into a player's dock without telling them. Gives the stack that grew, or a new record for each unit.
List<Ref<PlxPlayerItem>> GiveItem(Sandbox& sandbox, PlxOID player, const ItemType& type, int quantity = 1);
/// The same, as an award that the server pushes.
void AwardItem(Sandbox& sandbox, PlxOID player, const ItemType& type, int quantity = 1, const String& source = {});

// What onlookers are told about an item. Mark a change that its owner did not make with the state key "System".
Ref<PlxAddObjectNotify> AddedPush(const PlxPlayerItem& item, PlxOID parent);
Ref<PlxChangeObjectNotify> ChangedPush(const PlxPlayerItem& item, PlxOID parent);
Ref<PlxChangeObjectParentNotify> MovedPush(const PlxPlayerItem& item, PlxOID oldParent, PlxOID newParent);
Ref<PlxRemoveObjectNotify> RemovedPush(const PlxPlayerItem& item, PlxOID parent);

}  // namespace pelluna::sandbox
