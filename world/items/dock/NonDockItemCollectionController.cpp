#include "world/items/dock/NonDockItemCollectionController.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <unordered_map>
#include <utility>

#include "client/services/items/DockServices.h"
#include "client/session/SessionContext.h"
#include "core/system/Memory.h"
#include "core/text/Text.h"
#include "core/time/WorkClock.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/ScrollView.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/templates/PlxAsset.h"
#include "protocol/model/templates/PlxItem.h"
#include "protocol/model/templates/PlxItemCategory.h"
#include "world/items/dock/ItemCategoriesController.h"
#include "world/items/dock/ItemController.h"

namespace pelluna {
namespace {

using Self = NonDockItemCollectionController;

constexpr int kItemsAtOnce = NonDockItemCollectionController::ItemsAtOnce;
constexpr auto kSliceTime = NonDockItemCollectionController::SliceTime;
/// Stacks of an old list let go between two looks at the clock.
constexpr int kDiscardedAtOnce = 500;

std::string_view NameOf(const ItemStack& stack) {
  const Ref<PlxItem>& item = stack.items.First()->item;
  return item ? item->name.View() : std::string_view();
}

/// What an order can read of an item, as it is now.
Ref<PlxPlayerItem> AsItIs(const Ref<PlxPlayerItem>& item) {
  const auto copy = New<PlxPlayerItem>(item);
  copy->item = item->item;
  copy->attachedItems = item->attachedItems;
  copy->SetQuantityInTransit(item->QuantityInTransit());
  return copy;
}

}  // namespace

PELLUNA_COMPONENT(NonDockItemCollectionController);

void NonDockItemCollectionController::Describe(Type<Self>& type) {
  type.Field("itemTemplateString", &Self::itemTemplateString).Field("pageSize", &Self::pageSize);
}

std::chrono::steady_clock::time_point NonDockItemCollectionController::SliceEnd() {
  static int frame = -1;
  static std::chrono::steady_clock::time_point end;
  if (frame == Time::FrameCount()) return end;
  frame = Time::FrameCount();
  return end = WorkClock::Now() + kSliceTime;
}

int NonDockItemCollectionController::ByName(const ItemStack& a, const ItemStack& b) {
  return Text::CompareAlphabetically(NameOf(a), NameOf(b));
}

void NonDockItemCollectionController::Start() {
  if (const auto context = GetSessionContext()) inventoryServices = context->GetService<DockServices>();
  if (!inventoryServices) return;
  inventoryServices->SubscribeToAdds({this, &Self::OnAddItem});
  inventoryServices->SubscribeToRemoves({this, &Self::OnRemoveItem});
  inventoryServices->SubscribeToUpdates({this, &Self::OnUpdateItem});
}

void NonDockItemCollectionController::OnEnable() {
  // A deactivation ended the taking of a list: take it again, as it is now.
  if (takingItems) Rebuild({});
}

void NonDockItemCollectionController::OnDestroy() {
  NodeController::OnDestroy();
  if (!inventoryServices) return;
  inventoryServices->UnSubscribeToAdds({this, &Self::OnAddItem});
  inventoryServices->UnSubscribeToRemoves({this, &Self::OnRemoveItem});
  inventoryServices->UnSubscribeToUpdates({this, &Self::OnUpdateItem});
}

void NonDockItemCollectionController::Update() {
  if (!discarded.empty()) {
    // Some each frame, and more while the frame's time for lists lasts.
    std::vector<Waiting>& stacks = discarded.front();
    auto& keys = discardedKeys.front();
    const auto sliceEnd = SliceEnd();
    for (int freed = 0; freed < kItemsAtOnce && !(stacks.empty() && keys.empty()); freed += kDiscardedAtOnce) {
      if (freed >= kDiscardedAtOnce && WorkClock::Now() >= sliceEnd) break;
      stacks.resize(stacks.size() - std::min(stacks.size(), size_t{kDiscardedAtOnce}));
      for (int erased = 0; erased < kDiscardedAtOnce && !keys.empty(); ++erased) keys.erase(keys.begin());
      MergeFreedBlocks();
    }
    if (stacks.empty() && keys.empty()) {
      discarded.pop_front();
      discardedKeys.pop_front();
    }
  }
  const auto view = unmadeByKey.empty() ? nullptr : FindInParents<ScrollView>();
  if (!view) return;
  const float visible = view->Viewport()->Width();
  const float ahead = (view->Content()->Width() - visible) * (1 - view->HorizontalPosition());
  if (ahead < visible / 2) MakePage();
}

void NonDockItemCollectionController::DisplayItems(const Ref<ItemCategoriesFilter>& filter, PlxOID categoryId,
                                                   const CallbackDelegate<>& onItemsLoaded, bool forceRefresh) {
  const bool isOnShow = categoryId == currentCategoryId && filter == currentFilter;
  if (isOnShow && !forceRefresh && !ItemCategoriesController::IsSpecial(categoryId)) return;
  currentFilter = filter;
  currentCategoryId = categoryId;
  Rebuild(onItemsLoaded);
}

void NonDockItemCollectionController::SetSorting(Order comparison, const CallbackDelegate<>& onItemsLoaded,
                                                 bool refresh) {
  sorting = std::move(comparison);
  if (refresh) Rebuild(onItemsLoaded);
}

void NonDockItemCollectionController::Rebuild(const CallbackDelegate<>& onItemsLoaded) {
  ++generation;
  if (!currentFilter || !ListsLater()) ClearTiles();
  if (currentFilter) AddItems(currentFilter, currentCategoryId, onItemsLoaded);
}

void NonDockItemCollectionController::ClearTiles() {
  ClearObjectCollection();
  ClearUnmade();
  if (const auto view = pageSize > 0 ? FindInParents<ScrollView>() : nullptr) view->SetHorizontalPosition(0);
}

void NonDockItemCollectionController::AddItems(const Ref<ItemCategoriesFilter>& filter, PlxOID categoryId,
                                               const CallbackDelegate<>& onItemsLoaded) {
  const int owned = inventoryServices ? inventoryServices->GetDataObjectCount() : 0;
  // An inactive list runs no routine, so it takes its items at once.
  if (owned <= kItemsAtOnce || !Object()->IsActive())
    return OnItemList(filter->GetPlayerItems(categoryId), onItemsLoaded);
  StartRoutine(AddItemsOverFrames(filter->GetPlayerItemTest(categoryId), inventoryServices->ViewManagedCollection(),
                                  onItemsLoaded));
}

Routine NonDockItemCollectionController::AddItemsOverFrames(ItemCategoriesFilter::ItemTest test, List<Item> items,
                                                            CallbackDelegate<> onItemsLoaded, bool newestFirst) {
  const int asked = generation;
  heapOrder = sorting ? sorting : Order(ByName);
  takingItems = true;
  // The items as they were when the list was asked for: a change meanwhile goes to a copy, and reaches the tiles
  // through the inventory's events.
  const auto first = std::as_const(items).begin();
  const int count = items.Count();
  // Room for a stack of each item at once: growing a table or a list of many thousands would take more than a frame's
  // time in one piece.
  unmade.reserve(unmade.size() + count);
  sortedUnmade.reserve(sortedUnmade.size() + count);
  unmadeByKey.reserve(unmadeByKey.size() + count);
  auto sliceEnd = SliceEnd();
  for (int index = 0; index < count; ++index) {
    const Item& item = first[newestFirst ? count - 1 - index : index];
    if (test(item)) TakeItem(item);
    if (index % 256 != 255 || WorkClock::Now() < sliceEnd) continue;
    co_await NextFrame();
    // A newer list, or the end of the dock.
    if (!Object() || asked != generation) co_return;
    sliceEnd = SliceEnd();
  }
  // The heap, made as std::make_heap makes it, a piece at a time. Making it costs a few comparisons a stack; each tile
  // then takes the next in order from it.
  for (size_t at = sortedUnmade.size() / 2; at-- > 0;) {
    SiftDown(at);
    if (at % 64 != 0 || WorkClock::Now() < sliceEnd) continue;
    co_await NextFrame();
    if (!Object() || asked != generation) co_return;
    sliceEnd = SliceEnd();
  }
  OnItemsTaken(onItemsLoaded);
}

void NonDockItemCollectionController::OnItemList(const List<Item>& items, const CallbackDelegate<>& onItemsLoaded) {
  heapOrder = sorting ? sorting : Order(ByName);
  for (const Item& item : items) TakeItem(item);
  // A heap costs a few comparisons a stack; each tile made then takes the next in order from it.
  std::make_heap(sortedUnmade.begin(), sortedUnmade.end(), [this](size_t a, size_t b) { return IsLater(a, b); });
  OnItemsTaken(onItemsLoaded);
}

void NonDockItemCollectionController::TakeItem(const Item& item) {
  // Its removal has been heard already; if it came back, it has its place by then.
  if (item->quantity <= 0 || goneWhileTaking.contains(item.Get())) return;
  const PlxOID key = ItemStack::KeyOf(*item);
  if (HaveObject(key)) return AddItem(item, true);
  const auto [place, isNew] = unmadeByKey.try_emplace(key, unmade.size());
  if (isNew) unmade.push_back({key, {}});
  Waiting& waiting = unmade[place->second];
  // A stack that came while the list was being taken and that the list holds too takes the list's place.
  if (isNew || !waiting.listed) {
    waiting.listed = true;
    sortedUnmade.push_back(place->second);
  }
  waiting.stack.items.Insert(waiting.listedCount++, item);
  waiting.sortedBy.items.Add(AsItIs(item));
}

void NonDockItemCollectionController::SiftDown(size_t at) {
  const size_t count = sortedUnmade.size();
  for (size_t child = 2 * at + 1; child < count; child = 2 * at + 1) {
    if (child + 1 < count && IsLater(sortedUnmade[child], sortedUnmade[child + 1])) ++child;
    if (!IsLater(sortedUnmade[at], sortedUnmade[child])) break;
    std::swap(sortedUnmade[at], sortedUnmade[child]);
    at = child;
  }
}

void NonDockItemCollectionController::OnItemsTaken(const CallbackDelegate<>& onItemsLoaded) {
  takingItems = false;
  goneWhileTaking.clear();
  MakePage();
  if (onItemsLoaded) onItemsLoaded();
}

bool NonDockItemCollectionController::IsLater(size_t first, size_t second) const {
  // Stacks that the order does not tell apart keep the order of the list.
  const int compared = heapOrder(unmade[first].sortedBy, unmade[second].sortedBy);
  return compared != 0 ? compared > 0 : first > second;
}

void NonDockItemCollectionController::ClearUnmade() {
  // A large list is let go a piece a frame.
  if (unmade.size() > kItemsAtOnce) {
    discarded.push_back(std::move(unmade));
    discardedKeys.push_back(std::move(unmadeByKey));
  }
  unmade.clear();
  unmadeByKey.clear();
  sortedUnmade.clear();
  appendedUnmade.clear();
  goneWhileTaking.clear();
  takingItems = false;
}

NonDockItemCollectionController::Waiting* NonDockItemCollectionController::Unmade(PlxOID key) {
  const auto found = unmadeByKey.find(key);
  return found == unmadeByKey.end() ? nullptr : &unmade[found->second];
}

void NonDockItemCollectionController::MakePage() {
  if (takingItems) return;
  for (int made = 0; !unmadeByKey.empty() && (pageSize == 0 || made < pageSize);) {
    size_t next;
    if (!sortedUnmade.empty()) {
      std::pop_heap(sortedUnmade.begin(), sortedUnmade.end(), [this](size_t a, size_t b) { return IsLater(a, b); });
      next = sortedUnmade.back();
      sortedUnmade.pop_back();
    } else {
      next = appendedUnmade.front();
      appendedUnmade.pop_front();
    }
    if (unmade[next].gone || unmade[next].stack.items.IsEmpty()) continue;
    // Making a tile may add to the list, so nothing of it is held meanwhile.
    const PlxOID key = unmade[next].key;
    const ItemStack stack = std::move(unmade[next].stack);
    unmade[next].stack = {};
    unmade[next].sortedBy.items.Clear();
    unmadeByKey.erase(key);
    MakeTile(key, stack);
    ++made;
  }
  if (unmadeByKey.empty()) ClearUnmade();
}

Weak<SceneObject> NonDockItemCollectionController::MakeTile(PlxOID key, const ItemStack& stack) {
  const auto object = Instantiate(Resources::Load<Template>(itemTemplateString), Object());
  if (const auto name = NameOf(stack); !name.empty()) object->SetName(String(name));
  AddObject(key, object);
  const auto tile = object->GetComponent<ItemController>();
  tile->SetId(key);
  for (const Item& item : stack.items) tile->AddPlayerItem(item, false);
  return object;
}

void NonDockItemCollectionController::AddItem(const Item& item, bool append) {
  if (item->quantity <= 0) return;
  const PlxOID key = ItemStack::KeyOf(*item);
  if (const auto object = GetObject(key)) {
    // A new item is reported by two events, and must count once: one that the tile holds already changes only its
    // count. Made-up items, which share the unset id, each join the stack.
    const auto tile = object->GetComponent<ItemController>();
    if (!item->oid || !tile->RefreshPlayerItem(item)) tile->AddPlayerItem(item, false);
  } else if (Waiting* const waiting = Unmade(key)) {
    const int index = waiting->stack.items.FindIndex(
        [&](const Item& held) { return held == item || (item->oid && held->oid == item->oid); });
    if (index < 0) {
      waiting->stack.items.Add(item);
    } else {
      waiting->stack.items[index] = item;
    }
  } else if (!append) {
    MakeTile(key, {{item}})->SetAsFirstSibling();
  } else if (unmadeByKey.empty() && !takingItems) {
    MakeTile(key, {{item}});
  } else {
    // While a list is being taken, what comes follows it, as it would follow a list taken at once.
    unmadeByKey.emplace(key, unmade.size());
    appendedUnmade.push_back(unmade.size());
    unmade.push_back({.key = key, .stack = {{item}}, .listed = false});
  }
}

Weak<SceneObject> NonDockItemCollectionController::AddDefaultItem(const String& assetCategory,
                                                                  const Ref<PlxAsset>& asset, const String& name) {
  if (!asset) return nullptr;
  const auto madeUp = New<PlxPlayerItem>();
  madeUp->quantity = 1;
  madeUp->item = New<PlxItem>();
  madeUp->itemID = madeUp->item->oid = PlxOID::Unset();
  madeUp->item->name = name;
  madeUp->item->assetMap.Set(assetCategory, {asset});
  AddItem(madeUp, false);
  return GetObject(PlxOID::Unset());
}

void NonDockItemCollectionController::OnAddItem(Item item, const AddContext&) {
  if (currentCategoryId && !DockServices::FilterPlayerItems({item}, currentCategoryId).IsEmpty()) AddItem(item, true);
}

void NonDockItemCollectionController::OnRemoveItem(Item item) {
  if (takingItems) goneWhileTaking.insert(item.Get());
  const PlxOID key = ItemStack::KeyOf(*item);
  if (const auto object = GetObject(key)) {
    if (object->GetComponent<ItemController>()->RemovePlayerItem(item) == 0) RemoveObject(key);
    return;
  }
  Waiting* const waiting = Unmade(key);
  if (!waiting) return;
  const auto isIt = [&](const Item& held) { return held->oid == item->oid; };
  waiting->listedCount -= waiting->stack.items.Range(0, waiting->listedCount).Count(isIt);
  List<Item> rest = waiting->stack.items.Clone();
  rest.RemoveAll(isIt);
  if (!rest.IsEmpty()) {
    waiting->stack.items = rest;
    return;
  }
  waiting->gone = true;
  unmadeByKey.erase(key);
}

void NonDockItemCollectionController::OnUpdateItem(Item oldItem, Item newItem) {
  if (const auto object = GetObject(ItemStack::KeyOf(*oldItem)))
    object->GetComponent<ItemController>()->UpdatePlayerItem(oldItem, newItem);
}

}  // namespace pelluna
