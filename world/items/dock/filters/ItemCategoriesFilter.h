#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "core/collections/List.h"
#include "core/math/Color.h"
#include "core/object/Event.h"
#include "core/text/String.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

class PlxItem;
class PlxItemCategory;
class PlxPlayerItem;

/// Decides which items and category buttons the dock shows, and its colour. What it has worked out stays as it is
/// until Refresh, whatever becomes of its settings or the inventory.
class ItemCategoriesFilter : public Counted {
 public:
  using Categories = List<Ref<PlxItemCategory>>;
  using Templates = List<Ref<PlxItem>>;
  using ItemTest = std::function<bool(const Ref<PlxPlayerItem>&)>;

  ItemCategoriesFilter() = default;
  explicit ItemCategoriesFilter(Templates items) : Items(std::move(items)) {}
  ItemCategoriesFilter(List<String> rootNames, bool dockOnly)
      : ItemCategories(std::move(rootNames)), DockOnly(dockOnly) {}

  /// Passes the items of the roots' children, but not those that are filed only under a root itself.
  static ItemTest BuildRootCategoryPredicate(const List<String>& rootNames);
  /// The named roots and their children; without names, everything that is shown in the dock.
  static Categories GetDisplayableCategories(const List<String>& rootNames, bool dockOnly);
  /// The displayable categories that hold an item which passes, and their roots.
  static Categories GetPopulatedItemCategories(const ItemTest& test);

  /// Works the categories out for at most this long, and goes on with the same walk of the inventory at the next
  /// call: true once they are known.
  bool Prepare(std::chrono::steady_clock::time_point until);
  Categories GetItemCategories();
  /// The items need only the filter's test: the walk for its categories, if they need one, begins over the inventory
  /// as it is and is left for Prepare or GetItemCategories to go on with.
  List<Ref<PlxPlayerItem>> GetPlayerItems(PlxOID categoryId);
  /// Whether GetPlayerItems would give an owned item.
  ItemTest GetPlayerItemTest(PlxOID categoryId);
  /// The test in force, whatever the category.
  ItemTest GetItemTest();
  void Refresh() {
    initialized = false;
    pass = nullptr;
  }
  /// Whether a walk begun since the last Refresh is still on its way over the inventory as it was then.
  bool IsUnderWay() const { return pass != nullptr; }
  void SetItems(Templates items) { Items = std::move(items); }
  void SetCategories(List<String> rootNames, bool dockOnly);

  virtual bool AllowsItemNameFilter() const = 0;
  virtual bool DisplayOnlyPopulatedCategories() const = 0;
  virtual ItemTest GetPredicate(const Templates& items) const = 0;
  virtual ItemTest GetAdditionalPredicate(PlxOID categoryId) const { return EveryItem; }
  virtual void OnAdded() {}
  virtual void OnRemoved() { onRemoved.Raise(); }
  virtual Color GetDockColor() const { return {0, 1, 1, 1}; }

  Templates Items;
  /// The names of root categories. If there are any, they take the place of GetPredicate.
  List<String> ItemCategories;
  bool DockOnly = true;
  Event<> onRemoved;

 protected:
  static bool EveryItem(const Ref<PlxPlayerItem>&) { return true; }
  virtual ItemTest BuildItemTest() const;

 private:
  class PopulatedPass;

  /// Builds the item test and, if the categories need a walk, begins it.
  void Begin();
  void Initialize();

  /// The walk that finds the populated categories, while it is under way.
  std::shared_ptr<PopulatedPass> pass;
  Categories filtered;
  ItemTest basePredicate;
  bool initialized = false;
};

}  // namespace pelluna
