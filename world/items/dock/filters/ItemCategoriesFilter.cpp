#include "world/items/dock/filters/ItemCategoriesFilter.h"

#include <unordered_set>

#include "client/services/items/DockServices.h"
#include "client/session/SessionContext.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxItemCategory.h"

namespace pelluna {
namespace {

List<Ref<PlxPlayerItem>> InventoryWhere(const ItemCategoriesFilter::ItemTest& test) {
  const auto context = BaseController::GetSessionContext();
  const auto dock = context ? context->GetService<DockServices>() : nullptr;
  return dock ? dock->GetInventoryByPredicate(test) : List<Ref<PlxPlayerItem>>::Create();
}

List<Ref<PlxPlayerItem>> Inventory() {
  return InventoryWhere([](const auto&) { return true; });
}

bool IsShown(const Ref<PlxItemCategory>& category) { return category->showInDock; }

}  // namespace

ItemCategoriesFilter::ItemTest ItemCategoriesFilter::BuildRootCategoryPredicate(const List<String>& rootNames) {
  const auto isNamed = [&](const auto& root) { return rootNames.Contains(root->name); };
  std::unordered_set<PlxOID> children;
  for (const auto& category : DockServices::GetItemCategoriesImmediate()) {
    if (DockServices::GetRootItemCategory(category->oid).Any(isNamed)) children.insert(category->oid);
  }
  return [children = std::move(children)](const Ref<PlxPlayerItem>& owned) {
    return owned->item &&
           owned->item->itemCategories.Any([&](const auto& each) { return children.contains(each->oid); });
  };
}

ItemCategoriesFilter::Categories ItemCategoriesFilter::GetDisplayableCategories(const List<String>& rootNames,
                                                                                bool dockOnly) {
  const Categories all = DockServices::GetItemCategoriesImmediate();
  if (rootNames.IsEmpty()) return all.Where(IsShown);
  Categories found = Categories::Create();
  for (const auto& category : all) {
    if (!rootNames.Contains(category->name) || (dockOnly && !category->showInDock)) continue;
    found.Add(category);
    found.AddRange(DockServices::GetChildItemCategory(category->name).Where(IsShown));
  }
  return found.Distinct();
}

ItemCategoriesFilter::Categories ItemCategoriesFilter::GetPopulatedItemCategories(const ItemTest& test) {
  Categories unseen = GetDisplayableCategories({}, true);
  Categories found = Categories::Create();
  // Only an item of a category that is not found yet is tested, which spares a long inventory most of its tests.
  std::unordered_set<PlxOID> unseenIds;
  for (const auto& category : unseen) unseenIds.insert(category->oid);
  const auto isUnseen = [&](const auto& filed) { return unseenIds.contains(filed->oid); };
  for (const auto& owned : Inventory()) {
    if (!owned->item || !owned->item->itemCategories.Any(isUnseen) || !test(owned)) continue;
    for (const auto& filed : owned->item->itemCategories) {
      const int index = unseen.FindIndex([&](const auto& category) { return category->oid == filed->oid; });
      if (index < 0) continue;
      unseenIds.erase(filed->oid);
      found.Add(unseen.RemoveAt(index));
    }
  }
  for (const auto& category : found) found.AddRange(DockServices::GetRootItemCategory(category->oid).Where(IsShown));
  return found.Distinct();
}

ItemCategoriesFilter::Categories ItemCategoriesFilter::GetItemCategories() {
  Initialize();
  return filtered;
}

List<Ref<PlxPlayerItem>> ItemCategoriesFilter::GetPlayerItems(PlxOID categoryId) {
  return InventoryWhere(GetPlayerItemTest(categoryId));
}

ItemCategoriesFilter::ItemTest ItemCategoriesFilter::GetPlayerItemTest(PlxOID categoryId) {
  Initialize();
  return [base = basePredicate, isInCategory = GetAdditionalPredicate(categoryId)](const auto& owned) {
    return base(owned) && isInCategory(owned);
  };
}

ItemCategoriesFilter::ItemTest ItemCategoriesFilter::GetItemTest() {
  Initialize();
  return basePredicate;
}

void ItemCategoriesFilter::SetCategories(List<String> rootNames, bool dockOnly) {
  ItemCategories = std::move(rootNames);
  DockOnly = dockOnly;
}

ItemCategoriesFilter::ItemTest ItemCategoriesFilter::BuildItemTest() const {
  if (!ItemCategories.IsEmpty()) return BuildRootCategoryPredicate(ItemCategories);
  return GetPredicate(ItemCategories.IsNone() ? Items : Templates());
}

void ItemCategoriesFilter::Initialize() {
  if (initialized) return;
  basePredicate = BuildItemTest();
  filtered = DisplayOnlyPopulatedCategories() || ItemCategories.IsNone()
                 ? GetPopulatedItemCategories(basePredicate)
                 : GetDisplayableCategories(ItemCategories, DockOnly);
  initialized = true;
}

}  // namespace pelluna
