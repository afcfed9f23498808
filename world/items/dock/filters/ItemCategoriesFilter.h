#pragma once

#include <functional>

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

  Categories GetItemCategories();
  List<Ref<PlxPlayerItem>> GetPlayerItems(PlxOID categoryId);
  /// Whether GetPlayerItems would give an owned item.
  ItemTest GetPlayerItemTest(PlxOID categoryId);
  /// The test in force, whatever the category.
  ItemTest GetItemTest();
  void Refresh() { initialized = false; }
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
  void Initialize();

  Categories filtered;
  ItemTest basePredicate;
  bool initialized = false;
};

}  // namespace pelluna
