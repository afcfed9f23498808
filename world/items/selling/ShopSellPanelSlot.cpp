/*
 * Holds the records of one kind of item that the player puts up for sale and reserves units of
 * them. The reserved count lives on each record as its quantity in transit: buttons and typing
 * change it there, the record's change event comes back to the slot, and the slot refreshes its
 * texts and tells the panel. Letting go unsubscribes and cancels the reservation. While locked,
 * during a request, the slot refuses drops, edits and removal. Dragging its picture off the slot
 * empties it.
 */
#include "world/items/selling/ShopSellPanelSlot.h"

#include <algorithm>

#include "client/session/SessionManager.h"
#include "client/shell/assets/DownloadManager.h"
#include "client/shell/assets/TextureBundle.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "core/text/Parse.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawPicture.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "protocol/model/players/PlxPlayer.h"
#include "protocol/model/templates/AssetKinds.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/items/dock/ItemController.h"
#include "world/items/selling/SellPanelController.h"

namespace pelluna {

PELLUNA_COMPONENT(ShopSellPanelSlot);

void ShopSellPanelSlot::Describe(Type<ShopSellPanelSlot>& type) {
  using Self = ShopSellPanelSlot;
  type.Field("cashAmount", &Self::cashAmount)
      .Field("itemName", &Self::itemName)
      .Field("quantityField", &Self::quantityField);
  type.Field("InventoryAmountText", &Self::InventoryAmountText).Field("amountPanel", &Self::amountPanel);
  type.Operation("IncreaseClicked", &Self::IncreaseClicked).Operation("DecreaseClicked", &Self::DecreaseClicked);
  type.Operation("AmountTyped", &Self::AmountTyped);
}

// Saves the blank look that ResetIcon puts back, so it has to run before an item is shown. The
// slot needs a child named "icon" and a SellPanelController above it.
void ShopSellPanelSlot::OnCreate() {
  DropTarget::OnCreate();
  categoryImage = Object()->FindChild("icon")->GetComponent<RawPicture>();
  originalImage = categoryImage->GetTexture();
  sellPanelController = FindInParents<SellPanelController>();
  if (quantityField) defaultQuantityText = quantityField->Text();
  if (cashAmount) defaultCashAmountText = cashAmount->Text();
  if (itemName) defaultItemNameText = itemName->Text();
}

void ShopSellPanelSlot::OnDestroy() {
  DropTarget::OnDestroy();
  Destroy(objectToDrag);
  // A locked slot's units belong to a request under way; SellPanelController::Act holds the slot
  // and settles them when the answer comes.
  if (!locked) LetGo();
}

Ref<PlxItem> ShopSellPanelSlot::GetItem() const { return held.items.IsEmpty() ? nullptr : held.items.First()->item; }

List<ShopSellPanelSlot::Item> ShopSellPanelSlot::GetCurrentItems() const {
  // Records can be held with nothing reserved; they are left out so that no request names zero
  // units.
  return held.items.Where([](const Item& item) { return item->QuantityInTransit() > 0; });
}

ShopSellPanelSlot::Pairs ShopSellPanelSlot::GetPlayerItemsInTransit() const {
  return GetCurrentItems().Select(
      [](const Item& item) { return New<PlxOIDIntPair>(item->oid, item->QuantityInTransit()); });
}

int ShopSellPanelSlot::CurrentQuantity() const {
  // The typed text counts before the reservation does; unreadable text falls back to the units in
  // transit, and a slot without a field counts as 1.
  return quantityField ? Parse::TryInt(quantityField->Text()).value_or(held.InTransit()) : 1;
}

// Cut to a whole number once, over the whole sum: a bonus of 0.1 on 3 units at 15 makes 49.5,
// shown as 49. The currency is ignored.
int ShopSellPanelSlot::GetSubtotal(bool) const {
  const auto pet = GetSession()->Player()->activePlayerAvatar;
  const float factor = 1 + (pet ? pet->GetBonusLevel(PlxPlayerAvatar::SkillType::Negotiating) : 0.0f);
  double sum = 0;
  for (const Item& item : held.items)
    sum += factor * static_cast<float>(item->item->sellPrice) * static_cast<float>(item->QuantityInTransit());
  return static_cast<int>(sum);
}

// This slot's own units are excluded from the allowance, as they are what is compared: owning 12
// with 8 allowed, it stops at 8.
bool ShopSellPanelSlot::IncreaseIsAllowed(int totalQuantity) {
  return held.InTransit() < std::min(totalQuantity, sellPanelController->GetAllowedQuantity(this));
}

bool ShopSellPanelSlot::ContainerValidItem(const Item& playerItem) {
  if (locked) return false;
  return held.items.IsEmpty() ||
         (held.items.First()->itemID == playerItem->itemID && IncreaseIsAllowed(held.Quantity()));
}

bool ShopSellPanelSlot::IsDropObjectPositionValid(const Item& playerItem) {
  // A price of 0 is accepted; a negative one is refused.
  if (playerItem->item->isUserSellable && playerItem->item->sellPrice >= 0) return true;
  SystemMessageManager::Tell("Sell item", "That item cannot be sold back to the Z-Mart.");
  return false;
}

Promise<bool> ShopSellPanelSlot::OnDrop(List<Item> playerItems, int, Vector3, Quaternion) {
  // The slot that holds this kind takes over any record that it lacks, or nobody would give that one's unit back.
  const auto holder = AllowDuplicates() ? nullptr : sellPanelController->FindSlotHolding(playerItems.First());
  const Weak<ShopSellPanelSlot> slot = holder ? holder : Weak<ShopSellPanelSlot>(this);
  slot->AddPlayerItem(playerItems);
  co_await NextFrame();
  // The slot may have gone during the frame, so it is checked again before its item.
  co_return slot && slot->GetItem();
}

void ShopSellPanelSlot::AddPlayerItem(const List<Item>& items) {
  const bool wasEmpty = held.items.IsEmpty();
  for (const Item& item : items) {
    // Skipping records already held keeps the slot from subscribing twice to one record.
    if (held.items.Contains(item)) continue;
    held.items.Add(item);
    item->OnQuantityInTransitChange.Add(this, &ShopSellPanelSlot::Item_OnQuantityInTransitChange);
  }
  if (amountPanel) amountPanel->SetActive(held.Quantity() > 1);
  if (wasEmpty && GetItem()) LoadIcon(GetItem());
}

Promise<> ShopSellPanelSlot::LoadIcon(Ref<PlxItem> item) {
  const auto bundled = DownloadManager::FirstAsset(item, AssetKinds::kBundledPicture);
  const auto picture =
      co_await DownloadManager::LoadTexture(bundled ? bundled : DownloadManager::FirstAsset(item, AssetKinds::kPng));
  // The slot may have been emptied or given another kind while the picture loaded; a late one is
  // dropped.
  if (!Object() || GetItem() != item) co_return;
  categoryImage->SetTexture(picture);
  categoryImage->SetAlpha(1);
  UpdateName(item);
}

void ShopSellPanelSlot::UpdateName(const Ref<PlxItem>& item) {
  if (itemName) itemName->SetText(item->name);
}

void ShopSellPanelSlot::UpdateQuantity() {
  if (quantityField) quantityField->SetTextSilently(std::to_string(held.InTransit()));
  if (cashAmount) cashAmount->SetText(std::to_string(GetSubtotal(false)));
}

void ShopSellPanelSlot::Item_OnQuantityInTransitChange(Item) {
  UpdateQuantity();
  sellPanelController->SellItemChanged();
  if (InventoryAmountText) InventoryAmountText->SetText(std::to_string(held.Quantity()));
}

// Fills records in order: for 5 units with 3 and 4 free, the first gives 3 and the second 2. Units
// beyond what is free are dropped.
void ShopSellPanelSlot::ReserveMore(int units) {
  for (const Item& item : held.items) {
    const int taken = std::min(units, item->quantity - item->QuantityInTransit());
    if (taken <= 0) continue;
    item->SetQuantityInTransit(item->QuantityInTransit() + taken);
    units -= taken;
  }
}

void ShopSellPanelSlot::IncreaseClicked() {
  if (!locked && IncreaseIsAllowed(held.Quantity())) ReserveMore(1);
}

void ShopSellPanelSlot::DecreaseClicked() {
  const Item item = held.GetItem(false);
  if (locked || !item) return;
  item->SetQuantityInTransit(item->QuantityInTransit() - 1);
  if (held.InTransit() == 0) RemovePlayerItem(true);
}

void ShopSellPanelSlot::AmountTyped() {
  const auto typed = Parse::TryInt(quantityField->Text());
  if (!typed || *typed == held.InTransit()) return;
  // A number too high is overwritten with the one in force.
  if (locked || *typed > std::min(held.Quantity(), sellPanelController->GetAllowedQuantity(this)))
    return UpdateQuantity();
  // Reservations are cleared first because ReserveMore adds: with 2 reserved, typing 5 would
  // otherwise make 7.
  ItemController::CancelTransaction(held.items);
  ReserveMore(*typed);
  sellPanelController->SellItemChanged();
}

void ShopSellPanelSlot::LetGo() {
  // held is emptied and each record unsubscribed before it is cancelled, so the cancellation does
  // not call back into this slot.
  for (const Item& item : std::exchange(held, {}).items) {
    item->OnQuantityInTransitChange.RemoveAll(this);
    item->CancelTransaction();
  }
}

void ShopSellPanelSlot::RemovePlayerItem(bool notify) {
  if (locked) return;
  LetGo();
  // With the object gone, the units have been given back but there is no picture left to reset.
  if (!Object()) return;
  ResetIcon();
  if (notify) sellPanelController->SellItemChanged();
}

void ShopSellPanelSlot::ResetIcon() {
  categoryImage->SetTexture(originalImage);
  if (quantityField) quantityField->SetTextSilently(defaultQuantityText);
  if (cashAmount) cashAmount->SetText(defaultCashAmountText);
  if (itemName) itemName->SetText(defaultItemNameText);
  if (amountPanel) amountPanel->SetActive(false);
}

Weak<DropTarget> ShopSellPanelSlot::GetCorrectTargetForCategory(const Item& playerItem,
                                                                const Weak<SceneObject>& hitObject) {
  const auto target = hitObject ? hitObject->FindInParents<DropTarget>() : nullptr;
  return target && target->ContainerValidItem(playerItem) ? target : nullptr;
}

// Not by what the slot would accept: a full one accepts nothing, yet its item may be put back.
bool ShopSellPanelSlot::IsUnder(const PointerEvent& pointer) {
  return pointer.hit.object && pointer.hit.object->IsInside(Object());
}

void ShopSellPanelSlot::OnBeginDrag(const Ref<PointerEvent>& event) {
  if (locked || held.items.IsEmpty()) return;
  objectToDrag = Instantiate(Resources::Load<Template>(ItemController::kTemplate), SceneObject::Find("Canvas"));
  const auto tile = objectToDrag->GetComponent<ItemController>();
  tile->MakeGhost();
  tile->AddPlayerItem(held.items.First(), false);
  const auto rect = UiRect::Of(objectToDrag);
  // Anchored to the corner, so that OnDrag can use the pointer's position directly as an offset.
  rect->SetAnchors({0, 0}, {0, 0});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSize(UiRect::Of(Object())->Size());
  OnDrag(event);
}

void ShopSellPanelSlot::OnDrag(const Ref<PointerEvent>& event) {
  if (!objectToDrag) return;
  const auto rect = UiRect::Of(objectToDrag);
  // Screen pixels become canvas units: 300 at a scale of 1.5 is 200.
  rect->SetAnchoredPosition(event->position / rect->RootCanvas()->ScaleFactor());
  if (IsUnder(*event)) {
    Destroy(std::exchange(removeClothingTexture, nullptr));
  } else if (!removeClothingTexture) {
    removeClothingTexture = Instantiate(Resources::Load<Template>("UI/Skins/DressPet/RemoveClothing"), objectToDrag);
  }
}

void ShopSellPanelSlot::OnEndDrag(const Ref<PointerEvent>& event) {
  if (!objectToDrag) return;
  Destroy(std::exchange(objectToDrag, nullptr));
  // Released over the slot, the item stays; anywhere else it is given back and the totals follow.
  if (!IsUnder(*event)) RemovePlayerItem(true);
}

}  // namespace pelluna
