#pragma once

#include <deque>

#include "client/shell/nodes/NodeController.h"
#include "protocol/model/collections/ICollectionManager.h"
#include "world/items/dock/ItemStack.h"
#include "world/items/dock/filters/ItemCategoriesFilter.h"

namespace pelluna {

class DockServices;
class PlxAsset;

/// The tiles of one category under one filter, kept in step with the inventory.
///
/// In a sideways scroll view with a `pageSize`, tiles are made only as the player nears them, so that a large
/// inventory costs no more than its sorting.
class NonDockItemCollectionController : public NodeController {
 public:
  using Item = Ref<PlxPlayerItem>;
  /// Below zero when the first comes before the second. Neither stack is empty.
  using Order = std::function<int(const ItemStack&, const ItemStack&)>;

  static void Describe(Type<NonDockItemCollectionController>& type);
  static int ByName(const ItemStack& a, const ItemStack& b);

  /// Does nothing, and does not call back, when that is on show already, unless it is forced or a special category.
  void DisplayItems(const Ref<ItemCategoriesFilter>& filter, PlxOID categoryId,
                    const CallbackDelegate<>& onItemsLoaded = {}, bool forceRefresh = false);
  /// None sorts by name.
  void SetSorting(Order comparison, const CallbackDelegate<>& onItemsLoaded, bool refresh);
  /// Puts a made-up item first, as the choice of "nothing special".
  Weak<SceneObject> AddDefaultItem(const String& assetCategory, const Ref<PlxAsset>& asset, const String& name);
  /// Those with a tile and those that wait for one.
  int StackCount() const { return GetObjectsCount() + static_cast<int>(waiting.size()); }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 protected:
  virtual void AddItems(const Ref<ItemCategoriesFilter>& filter, PlxOID categoryId,
                        const CallbackDelegate<>& onItemsLoaded);
  void OnItemList(const List<Item>& items, const CallbackDelegate<>& onItemsLoaded);
  void AddItem(const Item& item, bool append);

  PlxOID currentCategoryId;
  Ref<DockServices> inventoryServices;
  Ref<ItemCategoriesFilter> currentFilter;
  /// Counts the rebuilds, to tell a late answer.
  int generation = 0;

 private:
  struct Waiting {
    PlxOID key;
    ItemStack stack;
  };

  void Rebuild(const CallbackDelegate<>& onItemsLoaded);
  void MakePage();
  Weak<SceneObject> MakeTile(PlxOID key, const ItemStack& stack);
  void OnAddItem(Item item, const AddContext&);
  void OnRemoveItem(Item item);
  void OnUpdateItem(Item oldItem, Item newItem);

  String itemTemplateString = "UI/Controls/Item";
  /// 0 makes all tiles at once.
  int pageSize = 0;
  Order sorting;
  /// What follows the last tile.
  std::deque<Waiting> waiting;
};

}  // namespace pelluna
