#include "world/items/dock/NonDockItemCollectionController.h"

#include <algorithm>
#include <unordered_map>

#include "client/services/items/DockServices.h"
#include "client/session/SessionContext.h"
#include "core/text/Text.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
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

std::string_view NameOf(const ItemStack& stack) {
  const Ref<PlxItem>& item = stack.items.First()->item;
  return item ? item->name.View() : std::string_view();
}

}  // namespace

PELLUNA_COMPONENT(NonDockItemCollectionController);

void NonDockItemCollectionController::Describe(Type<Self>& type) {
  type.Field("itemTemplateString", &Self::itemTemplateString).Field("pageSize", &Self::pageSize);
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

void NonDockItemCollectionController::OnDestroy() {
  NodeController::OnDestroy();
  if (!inventoryServices) return;
  inventoryServices->UnSubscribeToAdds({this, &Self::OnAddItem});
  inventoryServices->UnSubscribeToRemoves({this, &Self::OnRemoveItem});
  inventoryServices->UnSubscribeToUpdates({this, &Self::OnUpdateItem});
}

void NonDockItemCollectionController::Update() {
  const auto view = waiting.empty() ? nullptr : FindInParents<ScrollView>();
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
  ClearObjectCollection();
  waiting.clear();
  if (const auto view = pageSize > 0 ? FindInParents<ScrollView>() : nullptr) view->SetHorizontalPosition(0);
  if (currentFilter) AddItems(currentFilter, currentCategoryId, onItemsLoaded);
}

void NonDockItemCollectionController::AddItems(const Ref<ItemCategoriesFilter>& filter, PlxOID categoryId,
                                               const CallbackDelegate<>& onItemsLoaded) {
  OnItemList(filter->GetPlayerItems(categoryId), onItemsLoaded);
}

void NonDockItemCollectionController::OnItemList(const List<Item>& items, const CallbackDelegate<>& onItemsLoaded) {
  std::unordered_map<PlxOID, size_t> places;
  for (const Item& item : items) {
    if (item->quantity <= 0) continue;
    const PlxOID key = ItemStack::KeyOf(*item);
    if (HaveObject(key)) {
      AddItem(item, true);
      continue;
    }
    const auto [place, isNew] = places.try_emplace(key, waiting.size());
    if (isNew) waiting.push_back({key, {}});
    waiting[place->second].stack.items.Add(item);
  }
  const Order order = sorting ? sorting : ByName;
  std::stable_sort(waiting.begin(), waiting.end(),
                   [&](const Waiting& a, const Waiting& b) { return order(a.stack, b.stack) < 0; });
  MakePage();
  if (onItemsLoaded) onItemsLoaded();
}

void NonDockItemCollectionController::MakePage() {
  for (int made = 0; !waiting.empty() && (pageSize == 0 || made < pageSize); ++made) {
    const Waiting next = std::move(waiting.front());
    waiting.pop_front();
    MakeTile(next.key, next.stack);
  }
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
  const auto unmade =
      std::find_if(waiting.begin(), waiting.end(), [&](const Waiting& each) { return each.key == key; });
  if (const auto object = GetObject(key)) {
    // A new item is reported by two events, and must count once.
    const auto tile = object->GetComponent<ItemController>();
    if (item->oid) tile->RemovePlayerItem(item);
    tile->AddPlayerItem(item, false);
  } else if (unmade != waiting.end()) {
    if (!unmade->stack.items.Contains(item)) unmade->stack.items.Add(item);
  } else if (!append) {
    MakeTile(key, {{item}})->SetAsFirstSibling();
  } else if (waiting.empty()) {
    MakeTile(key, {{item}});
  } else {
    waiting.push_back({key, {{item}}});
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
  const PlxOID key = ItemStack::KeyOf(*item);
  if (const auto object = GetObject(key)) {
    if (object->GetComponent<ItemController>()->RemovePlayerItem(item) == 0) RemoveObject(key);
    return;
  }
  const auto unmade =
      std::find_if(waiting.begin(), waiting.end(), [&](const Waiting& each) { return each.key == key; });
  if (unmade == waiting.end()) return;
  unmade->stack.items.RemoveAll([&](const Item& held) { return held->oid == item->oid; });
  if (unmade->stack.items.IsEmpty()) waiting.erase(unmade);
}

void NonDockItemCollectionController::OnUpdateItem(Item oldItem, Item newItem) {
  if (const auto object = GetObject(ItemStack::KeyOf(*oldItem)))
    object->GetComponent<ItemController>()->UpdatePlayerItem(oldItem, newItem);
}

}  // namespace pelluna
