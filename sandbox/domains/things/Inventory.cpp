/*
 * Keeps what a player owns as a flat list of records, reads the item, category and slot templates
 * from the catalogue, and answers queries and sales on both. A record names its holder by id, and
 * WithAttachments builds the nested form for an answer on copies. Here units come in through
 * GiveItem, which AwardItem wraps with pushes, and go out through Take, which kSell calls for each
 * pair before it credits the sum. Lookups hand out the saved record itself, so a change made
 * through them changes the inventory. The push builders describe an item as it stands, so a caller
 * changes it first and supplies the parent ids.
 */
#include "sandbox/domains/things/Inventory.h"

#include "core/time/Clock.h"
#include "protocol/messages/commands/stores/PlxSellItemSvc.h"
#include "protocol/messages/queries/players/PlxGetInventoryObjectsSvc.h"
#include "protocol/messages/queries/reference/PlxGetItemCategoriesSvc.h"
#include "protocol/messages/queries/reference/PlxGetPublicItemsByOIDsSvc.h"
#include "protocol/messages/queries/stores/PlxGetSlotsSvc.h"
#include "protocol/model/PlxZqObjectTypes.h"
#include "protocol/model/WirePairs.h"
#include "protocol/model/geometry/PlxInventoryPosition.h"
#include "protocol/model/geometry/PlxPosition.h"
#include "protocol/model/notifications/PlxNotificationTypes.h"
#include "sandbox/domains/Notifications.h"
#include "sandbox/domains/players/Stats.h"

namespace pelluna::sandbox {
namespace {

using Types = PlxZqObjectTypes;

// An item without a position gets a default PlxPosition, so the pushes below carry a position
// object in either case.
Ref<PlxPosition> PositionOf(const PlxPlayerItem& item) {
  const auto& at = item.inventoryPosition;
  return at ? New<PlxPosition>(at->x, at->y, at->z) : New<PlxPosition>();
}

// Numbers travel as text, so an ordinal of 3 becomes "3". The three keys are there for an item
// without a position too.
Map<String, String> StateOf(const PlxPlayerItem& item) {
  return {{"Rotation", item.inventoryPosition ? item.inventoryPosition->rotation : String("")},
          {"Ordinal", std::to_string(item.ordinal)},
          {"State", std::to_string(item.itemState)}};
}

const Handler<PlxGetItemCategoriesSvc> kGetCategories([](Call& call, auto&, auto& answer) {
  answer.itemCategories = call.GetCatalogue().All(kCategories);
});

const Handler<PlxGetSlotsSvc> kGetSlots([](Call& call, auto&, auto& answer) {
  answer.slots = call.GetCatalogue().All(kSlots);
});

// The body uses only the catalogue and the request, nothing of the calling player. Keep it so
// while the handler is registered with Access::Anyone.
const Handler<PlxGetPublicItemsByOIDsSvc> kGetItemTypes(
    [](Call& call, auto& request, auto& answer) {
      answer.items.AddRange(call.GetCatalogue().FindAll(kItems, request.oids));
    },
    Access::Anyone);

const Handler<PlxGetInventoryObjectsSvc> kGetInventory([](Call& call, auto& request, auto& answer) {
  const Inventory& inventory = call.My<Inventory>();
  // Items asked for by id are given wherever they are; without a list of ids the answer is the
  // dock alone.
  const auto isWanted = [&](const auto& item) {
    return request.playerItemIDs ? request.playerItemIDs.Contains(item->oid) : !item->IsItemPlaced();
  };
  // WithAttachments scans the whole inventory, so the ids that hold something are gathered once
  // and the scan is spared for the other items.
  std::unordered_set<PlxOID> holders;
  for (const auto& item : inventory.items) holders.insert(item->parentPioId);
  answer.playerItems = inventory.items.Where(isWanted).Select([&](const Ref<PlxPlayerItem>& item) {
    return holders.contains(item->oid) ? inventory.WithAttachments(item) : item;
  });
});

// Each pair is an item id and a number of units. An id may come twice, as each pair is checked
// against what is left: of 5 units, a pair of 3 passes and a second pair of 3 is refused.
const Handler<PlxSellItemSvc> kSell([](Call& call, auto& request, auto& answer) {
  for (const auto& pair : request.playerItemsMap) {
    const Ref<PlxPlayerItem> item = call.My<Inventory>().LooseItem(Require(pair, PlxAC::INPUT)->a);
    const Ref<ItemType> type = call.GetCatalogue().Find(kItems, item->itemID);
    Require(type->isUserSellable, PlxUserAC::ITEM_INVALID);
    // A missing amount becomes 0, which Take refuses, so the amount read on the next line is
    // there.
    call.My<Inventory>().Take(item->oid, pair->b.value_or(0));
    // The price is the template's, not the one noted on the record: 3 units at 20 add 60.
    answer.sellPrice += type->sellPrice * *pair->b;
  }
  // The catalogue has to mark a currency as default. Its statistic gets the whole sum in one step,
  // after the last pair.
  const auto money =
      call.GetCatalogue().All(kCurrencies).Find([](const auto& each) { return each->isDefault == true; });
  AddToStat(call.sandbox, call.player, money->statsTypeId, answer.sellPrice);
});

}  // namespace

// The ordinal is cut to 16 bits, so larger numbers in the catalogue would not survive.
const Section<PlxSlot> kSlots("slots", Types::SLOT, [](const Entry& entry, PlxSlot& slot) {
  slot.ordinal = static_cast<int16_t>(entry["ordinal"].Int());
});

// A category keeps its parent's id rather than the parent itself. It shows in the dock unless the
// entry says otherwise.
const Section<PlxItemCategory> kCategories("categories", Types::ITEMCATEGORY,
                                           [](const Entry& entry, PlxItemCategory& category) {
                                             category.name = entry["name"].Text(entry.Name());
                                             category.parentId = kCategories.Id(entry["parent"]);
                                             category.showInDock = entry["inDock"].Bool(true);
                                             category.isOutdoor = entry["outdoor"].Bool();
                                             category.isWalkover = entry["walkover"].Bool();
                                             category.ordinal = entry["ordinal"].Int();
                                           });

const Section<ItemType> kItems("items", Types::ITEM, [](const Entry& entry, ItemType& item) {
  item.name = entry["name"].Text(entry.Name());
  item.itemCategories = ResolveAll(kCategories, entry["categories"]);
  item.slotIds = kSlots.Ids(entry["slots"]);
  item.ruleAttributes = entry["attributes"].Texts();
  item.width = entry["width"].Int(1);
  item.height = entry["height"].Int(1);
  item.depth = entry["depth"].Int(1);
  item.isConsumable = entry["consumable"].Bool();
  item.isTradeable = entry["tradeable"].Bool(true);
  item.isContainer = entry["container"].Bool();
  item.isPresentable = entry["presentable"].Bool();
  item.acceptsPresentable = entry["acceptsPresentable"].Bool();
  item.returnToDockNotAllowed = entry["staysPlaced"].Bool();
  item.qualityIndex = entry["quality"].Int();
  item.sellPrice = entry["sellPrice"].Int();
  // Sellable follows from the price alone: kSell refuses an item with a price of 0.
  item.isUserSellable = item.sellPrice > 0;
  item.growthRate = entry["growthRate"].Int();
  item.matureDuration = entry["matureDuration"].Int();
  item.decayDuration = entry["decayDuration"].Int();
  item.quantity = 1;
  // What is consumed stacks by default, so isConsumable has to be read before this line.
  item.stacks = entry["stacks"].Bool(item.isConsumable);
  // Starters stay keyed by name, whereas the statistics in feeds are turned into ids at once.
  for (const Entry& starter : entry["startsWith"].Items()) item.startsWith[starter.Name()] = starter.Int();
  for (const Entry& stat : entry["feeds"].Items())
    item.feeds[entry.GetCatalogue().IdOf(kStats, stat.Name())] = stat.Int();
  if (!item.feeds.IsEmpty() && !item.isConsumable) throw FormatError("only what is eaten feeds a pet");
});

// The result is the record in the list, not a copy. Take relies on this when it lowers the
// quantity.
Ref<PlxPlayerItem> Inventory::Item(PlxOID id) const { return Require(WithId(items, id), PlxUserAC::INVENTORY_INVALID); }

Ref<PlxPlayerItem> Inventory::LooseItem(PlxOID id) const {
  const Ref<PlxPlayerItem> item = Item(id);
  Require(!item->IsItemPlaced(), PlxUserAC::INVENTORY_USED);
  return item;
}

// Placed and attached records count as well: a stack of 3 in the dock and one unit in a home give
// 4.
int Inventory::Quantity(PlxOID itemType) const {
  int quantity = 0;
  for (const auto& item : items) quantity += item->itemID == itemType ? item->quantity : 0;
  return quantity;
}

// An item is worn by a pet directly or through the outfit that the pet has on, and the direct id
// decides when both are set. The first test keeps out items with neither id, whose empty outfit id
// would equal that of a pet without an outfit.
List<Ref<PlxPlayerItem>> Inventory::WornBy(const List<Ref<PlxPlayerAvatar>>& pets) const {
  return items.Where([&](const auto& item) {
    return (item->playerAvatarId || item->playerAvatarOutfitId) && pets.Any([&](const auto& pet) {
      return item->playerAvatarId ? item->playerAvatarId == pet->oid
                                  : item->playerAvatarOutfitId == pet->playerAvatarOutfitId;
    });
  });
}

Ref<PlxPlayerItem> Inventory::WithAttachments(const Ref<PlxPlayerItem>& item) const {
  const auto attached = items.Where([&](const auto& other) { return other->parentPioId == item->oid; });
  if (attached.IsEmpty()) return item;
  // The nested list goes on a clone, so the saved record stays flat. An item that holds nothing is
  // returned as the record itself, so callers must not alter the result.
  const Ref<PlxPlayerItem> whole = Clone(item);
  // Goes down through every level. It ends because Attach in Placement.cpp refuses to hang an item
  // below itself.
  whole->attachedItems = attached.Select([&](const Ref<PlxPlayerItem>& each) { return WithAttachments(each); });
  return whole;
}

void Inventory::Take(PlxOID id, int quantity) {
  const Ref<PlxPlayerItem> item = Item(id);
  // Checked before anything changes: of 5 units, 2 leave 3, 5 remove the record, and 0 or 6 are
  // refused.
  Require(quantity > 0 && quantity <= item->quantity, PlxUserAC::INVENTORY_INVALID);
  item->quantity -= quantity;
  if (item->quantity > 0) return;
  items.Remove(item);
  // Only what hung directly on the item is released; things attached to those stay attached to
  // them.
  for (const auto& other : items) {
    if (other->parentPioId == id) other->ResetParent();
  }
}

List<Ref<PlxPlayerItem>> GiveItem(Sandbox& sandbox, PlxOID player, const ItemType& type, int quantity) {
  auto& items = sandbox.Saved().Of<Inventory>(player).items;
  // Only a stack in the dock grows. When the units of a stacking item are all placed, a new record
  // is made.
  const auto isItsStack = [&](const auto& item) { return item->itemID == type.oid && !item->IsItemPlaced(); };
  if (const Ref<PlxPlayerItem> stack = type.stacks ? items.Find(isItsStack) : nullptr) {
    stack->quantity += quantity;
    return {stack};
  }
  List<Ref<PlxPlayerItem>> given;
  // Three units make one record of 3 when the type stacks, and otherwise three records of 1, each
  // with its own id.
  for (int i = 0; i < (type.stacks ? 1 : quantity); ++i) {
    const auto item = New<PlxPlayerItem>();
    item->oid = sandbox.Saved().NewId(Types::INVENTORY);
    item->itemID = type.oid;
    item->playerId = player;
    item->quantity = type.stacks ? quantity : 1;
    item->sellPrice = static_cast<int>(type.sellPrice);
    item->qualityIndex = type.qualityIndex;
    item->createDate = Clock::UtcNow();
    items.Add(item);
    given.Add(item);
  }
  return given;
}

// A stacking item gives one push for all units, another item one push per unit.
void AwardItem(Sandbox& sandbox, PlxOID player, const ItemType& type, int quantity, const String& source) {
  for (const auto& item : GiveItem(sandbox, player, type, quantity)) {
    const auto push = Notification(PlxNotificationTypes::AWARD_OFFERRED, player);
    push->Body()->objectID = item->oid;
    push->Body()->objectID2 = type.oid;
    // Tells the units awarded, not the size of the stack: 3 added to a stack of 4 are told as 3.
    push->Body()->quantity = type.stacks ? quantity : 1;
    push->Body()->source = source;
    sandbox.Push(player, push);
  }
}

Ref<PlxAddObjectNotify> AddedPush(const PlxPlayerItem& item, PlxOID parent) {
  return New<PlxAddObjectNotify>(parent, item.oid, item.itemID, item.playerId, nullptr, item.playerMazeId, 0,
                                 PositionOf(item), nullptr, StateOf(item));
}

Ref<PlxChangeObjectNotify> ChangedPush(const PlxPlayerItem& item, PlxOID parent) {
  return New<PlxChangeObjectNotify>(parent, item.oid, item.itemID, item.playerId, nullptr, item.playerMazeId, 0,
                                    PositionOf(item), nullptr, StateOf(item));
}

// Both parents are passed in, because the item itself no longer names the old one once it has
// moved.
Ref<PlxChangeObjectParentNotify> MovedPush(const PlxPlayerItem& item, PlxOID oldParent, PlxOID newParent) {
  return New<PlxChangeObjectParentNotify>(oldParent, newParent, nullptr, item.oid, item.itemID, item.playerId, nullptr,
                                          item.playerMazeId, PositionOf(item), nullptr, StateOf(item));
}

Ref<PlxRemoveObjectNotify> RemovedPush(const PlxPlayerItem& item, PlxOID parent) {
  return New<PlxRemoveObjectNotify>(parent, item.oid, item.itemID, item.playerId, nullptr, item.playerMazeId, 0);
}

}  // namespace pelluna::sandbox
