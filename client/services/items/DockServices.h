#pragma once

#include <functional>
#include <unordered_set>

#include "client/services/collection/ServiceCollectionManager.h"
#include "protocol/model/items/PlxPlayerItem.h"

namespace pelluna {

class PlxItem;
class PlxItemCategory;
struct PlxNotificationNotifyRequest;
struct PlxOIDIntPair;

/// The player's inventory, and the game's item categories.
///
/// Before an operation that uses part of a stack up, the caller sets the item's quantity in transit. Success consumes
/// that quantity; after a failure the caller clears it.
class DockServices : public ServiceCollectionManager<PlxPlayerItem> {
 public:
  using Categories = List<Ref<PlxItemCategory>>;
  using Filter = std::function<bool(const Ref<PlxPlayerItem>&)>;

  struct Attachment {
    Ref<PlxPlayerItem> item;
    Ref<PlxPlayerItem> attachedTo;
  };

  /// An item for the dock arrived in this session. The flag is set when the collection's listeners were not told.
  Event<Ref<PlxPlayerItem>, bool> OnAddNewObject;
  Event<Ref<PlxPlayerItem>> OnRemoveNewObject;
  /// The server gave an item that asks to be shown, with the context that it named, if any.
  Event<Ref<PlxPlayerItem>, String> OnItemAwarded;

  /// Starts following the server's changes, and loads the categories and the inventory. Only the first call counts.
  void Init();

  /// The categories are loaded once a run. The lookups below find nothing until then.
  Promise<Categories> GetItemCategories();
  static Categories GetItemCategoriesImmediate();
  static Ref<PlxItemCategory> GetItemCategory(PlxOID itemCategoryId);
  static Ref<PlxItemCategory> GetItemCategory(const String& categoryName);
  /// The first child.
  static Ref<PlxItemCategory> GetChildItemCategory(PlxOID itemCategoryId);
  /// All the children.
  static Categories GetChildItemCategory(const String& parentCategoryName);
  /// The parent, if that is a top-level category.
  static Categories GetRootItemCategory(PlxOID childCategoryId);
  static Ref<PlxItemCategory> GetRootCategory(Ref<PlxItemCategory> itemCategory);
  /// Whether any of the categories has a root of that name.
  static bool FindRootCategory(const Categories& itemCategories, const String& itemCategoryName);

  /// The items in a category or in one of its children. With no id, the list itself.
  static Records FilterPlayerItems(const Records& playerItems, PlxOID categoryId);
  static Records FilterPlayerItemsByItemId(const Records& playerItems, PlxOID itemId);
  /// Whether the item is free: placed nowhere, and with no list of attachments.
  static bool IsItemPlaceable(const Ref<PlxPlayerItem>& playerItem);

  /// Asks the server until the whole inventory has been loaded once; items that pushes brought do not count.
  Promise<Records> GetInventory();
  Promise<Records> GetInventoryByCategoryId(PlxOID categoryId);
  Promise<Records> GetInventoryByItemId(PlxOID itemId);
  /// Always asks the server, and leaves the inventory as it is.
  Promise<Records> GetInventoryByPlayerItemId(List<PlxOID> playerItemIds);
  /// The same for an item that the server has just given, asking again while it refuses, until the session ends.
  Promise<Records> FetchAwardedItem(PlxOID playerItemId);
  Records GetInventoryByCategoryIdImmediate(PlxOID categoryId) const;
  Records GetInventoryByItemIdImmediate(PlxOID itemId) const;
  /// An item is listed once for each category that it matches.
  Records GetInventoryByCategoryIds(const List<PlxOID>& categoryIds) const;
  Records GetInventoryByItemIdsImmediate(const List<Ref<PlxItem>>& items) const;
  Records GetInventoryByPredicate(const Filter& filter) const { return managedCollection.Where(filter); }
  Records GetTradeableItems() const;
  /// The items that arrived in this session, newest first.
  Promise<Records> GetNewItems(Filter filter);
  /// The same, oldest first and without a copy, for a walk.
  const Records& ViewNewItems() const { return newItems; }
  /// Searches everything that is attached to the inventory's items, at any depth.
  Attachment GetAttachedObject(PlxOID attachmentPlayerItemId) const;

  /// Each pair is an inventory id and a quantity.
  Promise<> SellPlayerItem(List<Ref<PlxOIDIntPair>> playerItemsMap);
  Promise<> SendToHeirloom(PlxOID playerItemId, bool keep, bool usePremium);
  /// Uses an item up. Yields none for an item that is not in the inventory.
  Promise<AwardList> FullDecayInventoryItem(PlxOID playerItemId);
  /// Yields the recipe's awards just before the inventory takes them.
  Promise<AwardList> ConsumeRecipe(PlxOID questId, List<Ref<PlxOIDIntPair>> items);

  // For services whose own call has changed the inventory on the server.
  void AddToInventory(Records playerItems, bool notify);
  /// A quantity of 0 takes the whole stack. An attached item is taken off its parent.
  void RemoveFromInventory(PlxOID playerItemId, int quantity);
  /// Takes each item's own quantity.
  void RemoveFromInventory(Records playerItems);
  Ref<PlxPlayerItem> RemoveFromInventory(PlxOID playerItemId) { return RemoveDataObject(playerItemId, true); }
  /// Removes the stack when the new quantity is below 1.
  void UpdateInventory(Ref<PlxPlayerItem> newPlayerItem);
  /// Consumes the stack's quantity in transit.
  void UpdateInventory(PlxOID playerItemId);

  void AddDataObject(Ref<PlxPlayerItem> playerItem, bool notify = true, AddContext context = {}) override;

 private:
  void OnRemoving(const Ref<PlxPlayerItem>& playerItem, bool notify) override;
  bool GiveUpItem(const PlxPlayerItem& item) override;

  Promise<Categories> FetchItemCategories();
  Promise<AwardList> CloseRecipe(PlxOID questId, List<Ref<PlxOIDIntPair>> items);
  void ApplyRecipeAwards(AwardList awards);
  Promise<> OnNotification(Ref<PlxNotificationNotifyRequest> push);

  Records newItems;
  /// The same, to ask whether one is new.
  std::unordered_set<const PlxPlayerItem*> newItemSet;
  bool isSubscribed = false;
  /// The whole inventory has been fetched.
  bool inventoryLoaded = false;
};

}  // namespace pelluna
