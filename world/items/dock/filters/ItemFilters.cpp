/*
 * Builds the item tests of the dock's filters as closures that run later on one owned item at a
 * time. Except for the recipe test, which compares ids alone, they reject an item whose template
 * is absent before reading it.
 */
#include "world/items/dock/filters/ItemFilters.h"

#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxItemCategory.h"

namespace pelluna {

using ItemTest = ItemCategoriesFilter::ItemTest;

// Goes one level down: category 7 takes items filed under 7 or under a category whose parentId is
// 7, but an item filed only under a grandchild fails.
ItemTest ByItemCategoryFilter::GetAdditionalPredicate(PlxOID categoryId) const {
  const auto matches = [categoryId](const auto& each) {
    return each->oid == categoryId || each->parentId == categoryId;
  };
  return [matches](const auto& owned) { return owned->item && owned->item->itemCategories.Any(matches); };
}

ItemTest HeirloomItemsFilter::GetPredicate(const Templates&) const {
  return [](const auto& owned) { return owned->item && owned->item->IsHeirloom() && !owned->isItemUsed; };
}

ItemTest TradeableItemsFilter::GetPredicate(const Templates&) const {
  return [](const auto& owned) { return owned->item && owned->item->isTradeable && owned->item->qualityIndex > 0; };
}

ItemTest CompetitionFoodFilter::GetPredicate(const Templates&) const {
  return [](const auto& owned) { return owned->item && owned->item->IsCompetitionFood(); };
}

// The ids are copied into the test, so it does not depend on the list passed in; an empty list
// lets nothing through.
ItemTest RecipeFilter::GetPredicate(const Templates& items) const {
  const List<PlxOID> ids = items.Select([](const auto& item) { return item->oid; });
  return [ids](const auto& owned) { return ids.Contains(owned->itemID); };
}

ItemTest SkillItemsFilter::GetPredicate(const Templates&) const {
  return [](const auto& owned) {
    return owned->item && owned->item->itemCategories.Any([](const auto& each) { return each->name == "Skill"; });
  };
}

}  // namespace pelluna
