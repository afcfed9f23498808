/*
 * Declares the concrete filters that decide which owned items the dock shows and in what colour.
 * Two tests work together: GetPredicate picks the kind of item, and GetAdditionalPredicate narrows
 * it to the category asked for. The filters derived from ByItemCategoryFilter share its category
 * test, which takes in direct children; the others leave that test to ItemCategoriesFilter. The
 * flags tell whether a name search may stay on top of the filter and whether only populated
 * categories are listed.
 */
#pragma once

#include "world/items/dock/filters/ItemCategoriesFilter.h"

namespace pelluna {

/// The base of the filters under which each category shows its own items and its children's.
class ByItemCategoryFilter : public ItemCategoriesFilter {
 public:
  using ItemCategoriesFilter::ItemCategoriesFilter;
  bool AllowsItemNameFilter() const override { return true; }
  bool DisplayOnlyPopulatedCategories() const override { return true; }
  ItemTest GetAdditionalPredicate(PlxOID categoryId) const override;
};

/// What a place shows when no screen narrows the dock.
class DefaultItemCategoriesFilter : public ByItemCategoryFilter {
 public:
  DefaultItemCategoriesFilter(List<String> rootNames, bool dockOnly)
      : ByItemCategoryFilter(std::move(rootNames), dockOnly) {}
  bool DisplayOnlyPopulatedCategories() const override { return false; }
  // Lets every item through, so only the category test narrows what shows.
  ItemTest GetPredicate(const Templates&) const override { return EveryItem; }
};

class ClothingFilter : public ByItemCategoryFilter {
 public:
  using ByItemCategoryFilter::ByItemCategoryFilter;
  ItemTest GetPredicate(const Templates&) const override { return BuildRootCategoryPredicate({"Clothing"}); }
};

/// What can still go to the older edition.
class HeirloomItemsFilter : public ByItemCategoryFilter {
 public:
  using ByItemCategoryFilter::ByItemCategoryFilter;
  ItemTest GetPredicate(const Templates&) const override;
  Color GetDockColor() const override { return {1, 0.92156863f, 0.015686275f, 1}; }
};

// Items whose template is tradeable and has a qualityIndex above 0; an index of 0 keeps even a
// tradeable one out.
class TradeableItemsFilter : public ByItemCategoryFilter {
 public:
  using ByItemCategoryFilter::ByItemCategoryFilter;
  ItemTest GetPredicate(const Templates&) const override;
  Color GetDockColor() const override { return {1, 1, 0.5f, 1}; }
};

class CompetitionFoodFilter : public ItemCategoriesFilter {
 public:
  bool AllowsItemNameFilter() const override { return true; }
  bool DisplayOnlyPopulatedCategories() const override { return true; }
  ItemTest GetPredicate(const Templates&) const override;
};

/// A fixed set of item templates.
class RecipeFilter : public ItemCategoriesFilter {
 public:
  explicit RecipeFilter(Templates items) : ItemCategoriesFilter(std::move(items)) {}
  // False makes ItemNameFilter::PersistOnAdd false when this is its base, so a search does not
  // stay on top of the fixed set.
  bool AllowsItemNameFilter() const override { return false; }
  bool DisplayOnlyPopulatedCategories() const override { return true; }
  ItemTest GetPredicate(const Templates& items) const override;
  Color GetDockColor() const override { return {1, 0, 1, 1}; }
};

class SkillItemsFilter : public ItemCategoriesFilter {
 public:
  bool AllowsItemNameFilter() const override { return true; }
  bool DisplayOnlyPopulatedCategories() const override { return true; }
  ItemTest GetPredicate(const Templates&) const override;
  Color GetDockColor() const override { return {128, 128, 0, 1}; }
};

}  // namespace pelluna
