/*
 * Holds one stack for the contest and tracks which of its instances is chosen. The index
 * `currentItem` points into the held items, and the chosen instance is reserved through its
 * quantity in transit, which the searches for the next and previous one read. Sizes need the
 * item's descriptor, so adding an item without one loads it first and finishes later. Once
 * `alreadySent` is set, the slot refuses drops, drags and changes of choice.
 */
#include "world/quests/contests/ContestPanelSlot.h"

#include "client/session/settings/ItemDescriptor.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "engine/ui/graphics/Label.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/quests/PlxPlayerQuestObject.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/items/selling/SellPanelController.h"

namespace pelluna {

PELLUNA_COMPONENT(ContestPanelSlot);

void ContestPanelSlot::Describe(Type<ContestPanelSlot>& type) { type.Field("checkMark", &ContestPanelSlot::checkMark); }

void ContestPanelSlot::SetAlreadySent(bool value) {
  alreadySent = value;
  if (checkMark) checkMark->SetActive(value);
}

void ContestPanelSlot::AddQuestItem(const Ref<PlxPlayerQuestObject>& entry) {
  // Marked before the item is added, so the slot is closed to the player even while the descriptor
  // still loads.
  SetAlreadySent(true);
  const auto item = New<PlxPlayerItem>();
  item->oid = entry->sourceId;
  item->itemID = entry->objectId;
  item->item = entry->item;
  item->quantity = 1;
  // The contest keeps the entered size in the entry's quantity.
  item->itemState = entry->quantity;
  AddPlayerItem({item});
}

String ContestPanelSlot::GetSize(int percentage) const {
  if (!itemDescriptor) return {};
  // With a range of 10 to 30, 25 percent gives 10 + 20 * 25 / 100, shown as 15.0 and the unit.
  const float size = itemDescriptor->minSize +
                     (itemDescriptor->maxSize - itemDescriptor->minSize) * static_cast<float>(percentage) / 100.0f;
  return fmt::format("{:.1f} {}", size, itemDescriptor->units);
}

// The search starts at `from` itself, but a reserved instance is passed over, so starting at the
// chosen one finds the one after it. It does not wrap round at the end.
int ContestPanelSlot::GetNextItem(int from) const {
  for (int index = std::max(from, 0); index < held.items.Count(); ++index) {
    if (held.items[index]->QuantityInTransit() == 0) return index;
  }
  return -1;
}

int ContestPanelSlot::GetPreviousItem(int from) const {
  for (int index = std::min(from, held.items.Count() - 1); index >= 0; --index) {
    if (held.items[index]->QuantityInTransit() == 0) return index;
  }
  return -1;
}

Ref<PlxOIDIntPair> ContestPanelSlot::GetContestData() const {
  if (alreadySent || held.items.IsEmpty() || currentItem < 0 || currentItem >= held.items.Count()) return nullptr;
  return New<PlxOIDIntPair>(held.items[currentItem]->oid, 1);
}

Ref<PlxItem> ContestPanelSlot::GetItem() const {
  if (currentItem < 0 || currentItem >= held.items.Count()) return nullptr;
  return held.items[currentItem]->item;
}

List<ContestPanelSlot::Item> ContestPanelSlot::GetCurrentItems() const {
  if (currentItem < 0 || currentItem >= held.items.Count()) return List<Item>::Create();
  return {held.items[currentItem]};
}

void ContestPanelSlot::AddPlayerItem(const List<Item>& items) {
  // An empty list has no first item to load a descriptor for, so it goes straight to the base as
  // well.
  if (itemDescriptor || items.IsEmpty()) return ShopSellPanelSlot::AddPlayerItem(items);
  LoadDescriptorAndAdd(items);
}

Promise<> ContestPanelSlot::LoadDescriptor(Ref<PlxItem> item) {
  if (item) itemDescriptor = co_await DownloadManager::LoadItemDescriptor(item);
}

Promise<> ContestPanelSlot::LoadDescriptorAndAdd(List<Item> items) {
  co_await LoadDescriptor(items.First()->item);
  // The slot may have been destroyed during the load.
  if (Object()) ShopSellPanelSlot::AddPlayerItem(items);
  UpdateQuantity();
}

void ContestPanelSlot::UpdateQuantity() {
  if (cashAmount && itemDescriptor && currentItem >= 0 && currentItem < held.items.Count())
    cashAmount->SetText(GetSize(held.items[currentItem]->itemState));
}

void ContestPanelSlot::Choose(int index) {
  // The searches give -1 when there is no other free instance, and the choice then stays as it is.
  if (index < 0 || currentItem < 0 || currentItem >= held.items.Count()) return;
  const Item current = held.items[currentItem];
  // The reservation moves with the choice: with counts 1, 0, 0 and the first chosen, an increase
  // leaves 0, 1, 0. The old unit is released before `currentItem` changes, as that index is what
  // finds it.
  current->SetQuantityInTransit(std::max(current->QuantityInTransit() - 1, 0));
  currentItem = index;
  held.items[currentItem]->SetQuantityInTransit(held.items[currentItem]->QuantityInTransit() + 1);
  UpdateQuantity();
}

void ContestPanelSlot::IncreaseClicked() {
  if (!alreadySent) Choose(GetNextItem(currentItem));
}

void ContestPanelSlot::DecreaseClicked() {
  if (!alreadySent) Choose(GetPreviousItem(currentItem));
}

Promise<bool> ContestPanelSlot::OnDrop(List<Item> playerItems, int index, Vector3 point, Quaternion rotation) {
  if (alreadySent || playerItems.IsEmpty()) co_return false;
  currentItem = index;
  // Loaded ahead of the base's drop, so that AddPlayerItem has the descriptor and adds at once.
  co_await LoadDescriptor(playerItems.First()->item);
  if (!Object()) co_return false;
  const bool taken = co_await ShopSellPanelSlot::OnDrop(playerItems, index, point, rotation);
  if (!Object()) co_return taken;
  UpdateQuantity();
  // The reservation was made before the slot held the stack, so the panel hears of it now.
  if (const auto panel = FindInParents<SellPanelController>()) panel->SellItemChanged();
  co_return taken;
}

bool ContestPanelSlot::IsDropObjectPositionValid(const Item& playerItem) {
  if (playerItem && playerItem->item && playerItem->item->IsCompetitionFood()) return true;
  SystemMessageManager::Tell("Competition", "That item cannot be submitted  to the competition");
  return false;
}

// The slot takes one stack at a time, whatever the item; the kind of item is checked in
// IsDropObjectPositionValid.
bool ContestPanelSlot::ContainerValidItem(const Item&) { return !alreadySent && held.items.IsEmpty(); }

void ContestPanelSlot::OnBeginDrag(const Ref<PointerEvent>& event) {
  if (!alreadySent) ShopSellPanelSlot::OnBeginDrag(event);
}

}  // namespace pelluna
