#pragma once

#include "world/items/dock/filters/ItemCategoriesFilter.h"

namespace pelluna {

/// Narrows another filter, whose place it takes on the dock's stack. Without one it narrows the whole inventory.
class OverriderFilter : public ItemCategoriesFilter {
 public:
  explicit OverriderFilter(const Ref<ItemCategoriesFilter>& base) { SetBaseFilter(base); }

  const Ref<ItemCategoriesFilter>& BaseFilter() const { return baseFilter; }
  void SetBaseFilter(const Ref<ItemCategoriesFilter>& base);
  /// Whether it stays on top once a newly pushed filter has become its base.
  virtual bool PersistOnAdd() const = 0;

  bool AllowsItemNameFilter() const override { return false; }
  bool DisplayOnlyPopulatedCategories() const override { return true; }
  ItemTest GetPredicate(const Templates& items) const override;
  ItemTest GetAdditionalPredicate(PlxOID categoryId) const override;
  Color GetDockColor() const override;
  void OnRemoved() override;

 private:
  Ref<ItemCategoriesFilter> baseFilter;
};

}  // namespace pelluna
