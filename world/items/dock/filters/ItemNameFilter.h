#pragma once

#include "world/items/dock/filters/OverriderFilter.h"

namespace pelluna {

/// The dock's search: the items of its base filter whose name or attributes match a keyword.
class ItemNameFilter : public OverriderFilter {
 public:
  ItemNameFilter(const String& text, const Ref<ItemCategoriesFilter>& base, bool displayAllItems = true);

  const String& FilterText() const { return filterText; }
  void SetFilterText(const String& text);
  /// Whether the matches of all categories show, whichever is asked for.
  bool DisplayAllItems() const { return displayAllItems; }
  void SetDisplayAllItems(bool value);

  bool PersistOnAdd() const override { return BaseFilter() && BaseFilter()->AllowsItemNameFilter(); }
  ItemTest GetAdditionalPredicate(PlxOID categoryId) const override;
  Color GetDockColor() const override;
  void OnAdded() override;

 protected:
  ItemTest BuildItemTest() const override;

 private:
  String filterText;
  List<String> keywords;
  bool displayAllItems;
};

}  // namespace pelluna
