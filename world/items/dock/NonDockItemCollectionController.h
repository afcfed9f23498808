#pragma once

#include <chrono>
#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "client/shell/nodes/NodeController.h"
#include "protocol/model/collections/ICollectionManager.h"
#include "world/items/dock/ItemStack.h"
#include "world/items/dock/filters/ItemCategoriesFilter.h"

namespace pelluna {

class DockServices;
class PlxAsset;

/// The tiles of one category under one filter, kept in step with the inventory.
///
/// In a sideways scroll view with a `pageSize`, tiles are made only as the player nears them, and the stacks are put in
/// order only as far as the tiles made need: a large inventory costs little more than one look at each of its items.
class NonDockItemCollectionController : public NodeController {
 public:
  using Item = Ref<PlxPlayerItem>;
  /// Below zero when the first comes before the second. Neither stack is empty.
  using Order = std::function<int(const ItemStack&, const ItemStack&)>;

  /// Up to this many owned items, a list is shown in the frame that asks for it.
  static constexpr int ItemsAtOnce = 5'000;
  /// Beyond that, the time that the dock's work on lists may take of a frame, all of it together.
  static constexpr auto SliceTime = std::chrono::milliseconds(4);

  /// When the dock's work on lists stops for this frame: the first piece of it in a frame starts the time.
  static std::chrono::steady_clock::time_point SliceEnd();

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
  int StackCount() const { return GetObjectsCount() + static_cast<int>(unmadeByKey.size()); }
  /// Whether this category under this filter is on show, or being taken.
  bool Shows(const Ref<ItemCategoriesFilter>& filter, PlxOID categoryId) const {
    return filter == currentFilter && categoryId == currentCategoryId;
  }

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 protected:
  virtual void AddItems(const Ref<ItemCategoriesFilter>& filter, PlxOID categoryId,
                        const CallbackDelegate<>& onItemsLoaded);
  /// Whether the list that a rebuild asks for comes in a later frame: the tiles on show then stay until it has come,
  /// so that the list does not stand empty in between.
  virtual bool ListsLater() const { return false; }
  /// Takes every tile away, and the stacks that wait for one, and scrolls back to the start.
  void ClearTiles();
  void OnItemList(const List<Item>& items, const CallbackDelegate<>& onItemsLoaded);
  /// Files an item of the list that is being shown under its stack.
  void TakeItem(const Item& item);
  /// Makes the first page once the list has been taken.
  void OnItemsTaken(const CallbackDelegate<>& onItemsLoaded);
  void AddItem(const Item& item, bool append);
  /// For a large list: so much a frame that no frame is held up. `newestFirst` takes the list from its end.
  Routine AddItemsOverFrames(ItemCategoriesFilter::ItemTest test, List<Item> items, CallbackDelegate<> onItemsLoaded,
                             bool newestFirst = false);

  PlxOID currentCategoryId;
  Ref<DockServices> inventoryServices;
  Ref<ItemCategoriesFilter> currentFilter;
  /// Counts the rebuilds, to tell a late answer.
  int generation = 0;

 private:
  struct Waiting {
    PlxOID key;
    ItemStack stack;
    /// Copies of its listed items as they were when it was taken, which the order reads: the records change in place
    /// and stacks lose items, but its place in the heap must not change.
    ItemStack sortedBy;
    /// Its items have left the inventory.
    bool gone = false;
    /// Of the list that is shown: it has a place in the heap. One that came later follows the heap's in turn.
    bool listed = true;
    /// Its first items, those of the list; those that came later follow them.
    int listedCount = 0;
  };

  void Rebuild(const CallbackDelegate<>& onItemsLoaded);
  void ClearUnmade();
  /// The stack that waits for a tile under this key, if any.
  Waiting* Unmade(PlxOID key);
  /// Whether the first of two waiting stacks comes later, for a heap whose top is the next tile.
  bool IsLater(size_t first, size_t second) const;
  /// Moves the stack at this place of the heap down to where it belongs.
  void SiftDown(size_t at);
  void MakePage();
  Weak<SceneObject> MakeTile(PlxOID key, const ItemStack& stack);
  void OnAddItem(Item item, const AddContext&);
  void OnRemoveItem(Item item);
  void OnUpdateItem(Item oldItem, Item newItem);

  String itemTemplateString = "UI/Controls/Item";
  /// 0 makes all tiles at once.
  int pageSize = 0;
  Order sorting;
  // What follows the last tile: the stacks of the last list in a heap by the order, then those added since, as they
  // came. A stack that goes before its tile is made is left empty in `unmade`.
  std::vector<Waiting> unmade;
  std::unordered_map<PlxOID, size_t> unmadeByKey;
  std::vector<size_t> sortedUnmade;
  std::deque<size_t> appendedUnmade;
  /// The order that the heap was made in.
  Order heapOrder;
  /// A large list is being taken over several frames, and no tile is made meanwhile.
  bool takingItems = false;
  /// The items that left the inventory while a large list was being taken: the list, as it was, still holds them.
  std::unordered_set<const PlxPlayerItem*> goneWhileTaking;
  /// Large lists that are let go over several frames.
  std::deque<std::vector<Waiting>> discarded;
  std::deque<std::unordered_map<PlxOID, size_t>> discardedKeys;
};

}  // namespace pelluna
