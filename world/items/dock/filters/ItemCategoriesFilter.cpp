/*
 * Turns a filter's settings into an item test and a list of categories, and keeps both until
 * Refresh. Begin builds the test, then either lists the categories at once or sets up a walk of
 * the inventory. Prepare runs that walk in timed slices, and GetItemCategories runs whatever is
 * left of it in one go. Item queries need only Begin, so they can be answered while the walk is
 * still under way.
 */
#include "world/items/dock/filters/ItemCategoriesFilter.h"

#include <chrono>
#include <unordered_set>

#include "client/services/items/DockServices.h"
#include "client/session/SessionContext.h"
#include "core/time/WorkClock.h"
#include "protocol/components/BaseController.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxItemCategory.h"

namespace pelluna {
namespace {

using Clock = std::chrono::steady_clock;

/// Items tested between two looks at the clock.
constexpr int kItemsBetweenLooks = 256;

// Null without a session context or a dock service; InventoryWhere then answers with an empty
// list.
const DockServices* Dock() {
  const auto context = BaseController::GetSessionContext();
  return context ? context->GetService<DockServices>().Get() : nullptr;
}

List<Ref<PlxPlayerItem>> InventoryWhere(const ItemCategoriesFilter::ItemTest& test) {
  const auto dock = Dock();
  return dock ? dock->GetInventoryByPredicate(test) : List<Ref<PlxPlayerItem>>::Create();
}

bool IsShown(const Ref<PlxItemCategory>& category) { return category->showInDock; }

}  // namespace

ItemCategoriesFilter::ItemTest ItemCategoriesFilter::BuildRootCategoryPredicate(const List<String>& rootNames) {
  const auto isNamed = [&](const auto& root) { return rootNames.Contains(root->name); };
  std::unordered_set<PlxOID> children;
  for (const auto& category : DockServices::GetItemCategoriesImmediate()) {
    if (DockServices::GetRootItemCategory(category->oid).Any(isNamed)) children.insert(category->oid);
  }
  // The set of ids moves into the test, which therefore keeps no reference to `rootNames` and does
  // not see categories that are added later. An owned item without a template fails.
  return [children = std::move(children)](const Ref<PlxPlayerItem>& owned) {
    return owned->item &&
           owned->item->itemCategories.Any([&](const auto& each) { return children.contains(each->oid); });
  };
}

ItemCategoriesFilter::Categories ItemCategoriesFilter::GetDisplayableCategories(const List<String>& rootNames,
                                                                                bool dockOnly) {
  const Categories all = DockServices::GetItemCategoriesImmediate();
  // Without names `dockOnly` makes no difference: hidden categories are left out either way.
  if (rootNames.IsEmpty()) return all.Where(IsShown);
  Categories found = Categories::Create();
  for (const auto& category : all) {
    if (!rootNames.Contains(category->name) || (dockOnly && !category->showInDock)) continue;
    found.Add(category);
    // Children must be shown in the dock even when `dockOnly` is false, which lets through only a
    // hidden root that is named.
    found.AddRange(DockServices::GetChildItemCategory(category->name).Where(IsShown));
  }
  // A named category that is also the child of another named one has been added twice by now.
  return found.Distinct();
}

/// Finds the displayable categories that hold an item which passes, a piece at a time. It walks the inventory as it
/// was when it began, and tests only an item of a category that is not found yet, which spares a long inventory most
/// of its tests.
class ItemCategoriesFilter::PopulatedPass {
 public:
  explicit PopulatedPass(ItemTest test) : test(std::move(test)) {
    unseen = GetDisplayableCategories({}, true);
    for (const auto& category : unseen) unseenIds.insert(category->oid);
    if (const auto dock = Dock()) {
      next = dock->ViewManagedCollection().begin();
      end = dock->ViewManagedCollection().end();
    }
  }

  /// True once every item is tested.
  bool Run(Clock::time_point until) {
    const auto isUnseen = [&](const auto& filed) { return unseenIds.contains(filed->oid); };
    // Counting from 1 puts the first look at the clock at the 256th item, so a call gets through
    // up to 255 items even when its time is already over. It returns before `next` moves on, and
    // the next call starts with the item that was not tested.
    for (int tested = 1; next != end && !unseenIds.empty(); ++next, ++tested) {
      if (tested % kItemsBetweenLooks == 0 && WorkClock::Now() >= until) return false;
      const Ref<PlxPlayerItem>& owned = *next;
      // The category check comes before the test, so that an item which can add nothing new is
      // passed over without running it.
      if (!owned->item || !owned->item->itemCategories.Any(isUnseen) || !test(owned)) continue;
      for (const auto& filed : owned->item->itemCategories) {
        const int index = unseen.FindIndex([&](const auto& category) { return category->oid == filed->oid; });
        // This category is hidden or was found earlier: an item filed under A and B, with A
        // already found, adds only B.
        if (index < 0) continue;
        // `unseen` and `unseenIds` must lose the category together, as the loop ends when the ids
        // run out.
        unseenIds.erase(filed->oid);
        found.Add(unseen.RemoveAt(index));
      }
    }
    return true;
  }

  Categories Result() const {
    Categories all = found.Clone();
    // The roots go into the clone, so `found` does not change while it is walked. Two found
    // categories with the same root bring it in twice, which Distinct undoes.
    for (const auto& category : found) all.AddRange(DockServices::GetRootItemCategory(category->oid).Where(IsShown));
    return all.Distinct();
  }

 private:
  ItemTest test;
  Categories unseen;
  Categories found = Categories::Create();
  std::unordered_set<PlxOID> unseenIds;
  // An iterator holds the items that it walks: a change to the inventory meanwhile goes to a copy.
  List<Ref<PlxPlayerItem>>::const_iterator next;
  List<Ref<PlxPlayerItem>>::const_iterator end;
};

ItemCategoriesFilter::Categories ItemCategoriesFilter::GetPopulatedItemCategories(const ItemTest& test) {
  PopulatedPass pass(test);
  // This time is never reached, so a single call finishes the walk.
  pass.Run(Clock::time_point::max());
  return pass.Result();
}

ItemCategoriesFilter::Categories ItemCategoriesFilter::GetItemCategories() {
  Initialize();
  return filtered;
}

List<Ref<PlxPlayerItem>> ItemCategoriesFilter::GetPlayerItems(PlxOID categoryId) {
  return InventoryWhere(GetPlayerItemTest(categoryId));
}

ItemCategoriesFilter::ItemTest ItemCategoriesFilter::GetPlayerItemTest(PlxOID categoryId) {
  Begin();
  // The test holds its own copy of the base predicate and stays usable after a Refresh. The
  // category's part runs only on items that pass the base.
  return [base = basePredicate, isInCategory = GetAdditionalPredicate(categoryId)](const auto& owned) {
    return base(owned) && isInCategory(owned);
  };
}

ItemCategoriesFilter::ItemTest ItemCategoriesFilter::GetItemTest() {
  Begin();
  return basePredicate;
}

void ItemCategoriesFilter::SetCategories(List<String> rootNames, bool dockOnly) {
  ItemCategories = std::move(rootNames);
  DockOnly = dockOnly;
}

ItemCategoriesFilter::ItemTest ItemCategoriesFilter::BuildItemTest() const {
  if (!ItemCategories.IsEmpty()) return BuildRootCategoryPredicate(ItemCategories);
  // A list of names that is there but empty differs from none at all: `Items` is then ignored, and
  // the predicate is given a default `Templates` instead.
  return GetPredicate(ItemCategories.IsNone() ? Items : Templates());
}

void ItemCategoriesFilter::Begin() {
  // A walk under way counts as begun; starting over here would lose its progress.
  if (initialized || pass) return;
  basePredicate = BuildItemTest();
  if (!DisplayOnlyPopulatedCategories() && !ItemCategories.IsNone()) {
    filtered = GetDisplayableCategories(ItemCategories, DockOnly);
    initialized = true;
  } else {
    pass = std::make_shared<PopulatedPass>(basePredicate);
  }
}

bool ItemCategoriesFilter::Prepare(Clock::time_point until) {
  Begin();
  if (initialized) return true;
  // The pass is kept, so the next call goes on from where this one stopped.
  if (!pass->Run(until)) return false;
  filtered = pass->Result();
  // Lets go of the inventory items that the walk's iterators hold, and ends IsUnderWay.
  pass = nullptr;
  return initialized = true;
}

void ItemCategoriesFilter::Initialize() { Prepare(Clock::time_point::max()); }

}  // namespace pelluna
