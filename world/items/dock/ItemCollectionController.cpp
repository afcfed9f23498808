#include "world/items/dock/ItemCollectionController.h"

#include "client/services/items/DockServices.h"
#include "client/session/SessionContext.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "world/items/dock/ItemCategoriesController.h"

namespace pelluna {

PELLUNA_COMPONENT(ItemCollectionController);

void ItemCollectionController::Describe(Type<ItemCollectionController>& type) {
  using Self = ItemCollectionController;
  type.Operation("HoverOverChild", &Self::HoverOverChild).Operation("ClickChild", &Self::ClickChild);
}

void ItemCollectionController::Start() {
  NonDockItemCollectionController::Start();
  if (!inventoryServices) return;
  inventoryServices->OnAddNewObject.Add(this, &ItemCollectionController::OnNewItemAdded);
  inventoryServices->OnRemoveNewObject.Add(this, &ItemCollectionController::OnNewItemRemoved);
}

bool ItemCollectionController::ShowsNewItems() const {
  return currentCategoryId == ItemCategoriesController::NewItemsItemcategory;
}

bool ItemCollectionController::ListsNewItemsOverFrames() const {
  return ShowsNewItems() && inventoryServices && inventoryServices->ViewNewItems().Count() > ItemsAtOnce &&
         Object()->IsActive();
}

// The new items come from the dock's service as an answer, a frame later.
bool ItemCollectionController::ListsLater() const { return ShowsNewItems() && !ListsNewItemsOverFrames(); }

void ItemCollectionController::AddItems(const Ref<ItemCategoriesFilter>& filter, PlxOID categoryId,
                                        const CallbackDelegate<>& onItemsLoaded) {
  if (ListsNewItemsOverFrames()) {
    StartRoutine(AddItemsOverFrames(filter->GetItemTest(), inventoryServices->ViewNewItems(), onItemsLoaded, true));
  } else if (ShowsNewItems()) {
    AddNewItems(filter->GetItemTest(), onItemsLoaded);
  } else {
    NonDockItemCollectionController::AddItems(filter, categoryId, onItemsLoaded);
  }
}

Promise<> ItemCollectionController::AddNewItems(ItemCategoriesFilter::ItemTest test, CallbackDelegate<> onItemsLoaded) {
  if (!GetSessionContext()) {
    ClearTiles();
    co_return;
  }
  const int asked = generation;
  const auto items = co_await GetSessionContext()->GetService<DockServices>()->GetNewItems(test);
  if (!Object() || asked != generation) co_return;
  ClearTiles();
  OnItemList(items, onItemsLoaded);
}

void ItemCollectionController::OnNewItemAdded(Item item, bool silent) {
  if (ShowsNewItems()) return AddItem(item, false);
  // Something put away or taken off comes back without an inventory notice, so the list on show learns of it only
  // here; without this it would be missing from its own category until the category was chosen again. It comes
  // first, where it is seen, as a new item does.
  if (silent && currentCategoryId && !ItemCategoriesController::IsSpecial(currentCategoryId) && currentFilter &&
      currentFilter->GetPlayerItemTest(currentCategoryId)(item))
    AddItem(item, false);
}

void ItemCollectionController::OnNewItemRemoved(Item item) {
  if (ShowsNewItems()) RemoveObject(item->oid);
}

void ItemCollectionController::HoverOverChild(Item item) { OnHoverOverItem.Raise(item->item ? item : nullptr); }

void ItemCollectionController::ClickChild(Item item) { OnClickItem.Raise(item->item ? item : nullptr); }

}  // namespace pelluna
