/*
 * Runs a row of slots from building to selling. Initialize has the extension make the slots; a
 * change in one comes back through SellItemChanged, which redoes the totals. SellItems locks the
 * row while the extension's request is out, then empties and rebuilds it after a success, or
 * unlocks it with its items still inside after a failure in an open panel. Since the waits can
 * outlast the panel, Object() is checked after them.
 */
#include "world/items/selling/SellPanelController.h"

#include "engine/ui/graphics/Label.h"
#include "protocol/model/items/PlxPlayerItem.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/items/selling/ShopSellPanelSlot.h"

namespace pelluna {

PELLUNA_COMPONENT(SellPanelController);

void SellPanelController::Describe(Type<SellPanelController>& type) {
  using Self = SellPanelController;
  type.Field("totalSaleAmount", &Self::totalSaleAmount)
      .Field("totalSaleAmountDiamonds", &Self::totalSaleAmountDiamonds);
  type.Field("sellPanel", &Self::sellPanel)
      .Field("item3dModel", &Self::item3dModel)
      .Field("extension", &Self::extension);
  type.Field("numberOfSellCells", &Self::numberOfSellCells).Field("slotTemplatePath", &Self::slotTemplatePath);
  type.Operation("SellItems", &Self::SellItems).Operation("OnPanelClose", &Self::OnPanelClose);
}

void SellPanelController::Initialize(PlxOID storeId, const String&, const String&, const String&) {
  shopId = storeId;
  BuildRow();
}

Promise<> SellPanelController::BuildRow() {
  cellList = co_await extension->InitSellList(cellList, slotTemplatePath, numberOfSellCells, shopId);
  if (Object()) SellItemChanged();
}

SellPanelExtension::Slots SellPanelController::OccupiedSlots() const {
  return cellList.Where([](const auto& slot) { return slot && slot->GetItem(); });
}

void SellPanelController::SellItemChanged() {
  const auto show = [&](const Weak<Label>& total, bool inDiamonds) {
    if (!total) return;
    int sum = 0;
    for (const auto& slot : OccupiedSlots()) sum += slot->GetSubtotal(inDiamonds);
    total->SetText(std::to_string(sum));
  };
  show(totalSaleAmount, false);
  show(totalSaleAmountDiamonds, true);
  extension->OnUpdate(cellList);
}

void SellPanelController::SellItems() {
  // Emptiness is tested first: with nothing to sell, isActing stays clear, as no Act() would
  // follow to reset it.
  if (OccupiedSlots().IsEmpty() || std::exchange(isActing, true)) return;
  Act().Finally(this, [this] { isActing = false; });
}

Promise<> SellPanelController::Act() {
  // A rejection here ends the action before any slot is locked.
  const bool keep = co_await KeepItems();
  if (!Object()) co_return;
  // Held strongly: their units have to be settled even if the panel is gone when the answer comes.
  const auto slots = cellList.Select([](const auto& slot) { return Ref<ShopSellPanelSlot>(slot); });
  for (const auto& slot : slots) slot->SetLocked(true);
  const bool isDone = co_await extension->SellItems(cellList, keep, useDiamonds).Succeeds();
  const bool isClosed = !Object() || !Object()->IsActive();
  for (const auto& slot : slots) {
    // Unlock first, because RemovePlayerItem does nothing on a locked slot. A closed panel also
    // gives the units back, since the release on closing skipped the locked slots.
    slot->SetLocked(false);
    if (isDone || isClosed) slot->RemovePlayerItem(false);
  }
  if (!Object()) co_return;
  SellItemChanged();
  if (isDone) co_await BuildRow();
}

void SellPanelController::ReleaseSlots() {
  for (const auto& slot : OccupiedSlots()) slot->RemovePlayerItem(false);
  SellItemChanged();
}

void SellPanelController::OnPanelClose() {
  ReleaseSlots();
  if (sellPanel) sellPanel->SetActive(false);
  if (item3dModel) item3dModel->SetActive(true);
}

void SellPanelController::OnDisable() {
  // On destruction this is left to the slots, which let go in their own OnDestroy.
  if (!Object()->IsBeingDestroyed()) ReleaseSlots();
}

Weak<ShopSellPanelSlot> SellPanelController::FindSlotHolding(const Ref<PlxPlayerItem>& playerItem) {
  const auto slot = OccupiedSlots().Find([&](const auto& each) { return each->GetItem()->oid == playerItem->itemID; });
  if (slot) slot->UpdateQuantity();
  return slot;
}

int SellPanelController::GetAllowedQuantity(const Weak<ShopSellPanelSlot>& exclude) const {
  // With a limit of 9999 and other slots at 10 and 5, the excluded slot may hold 9984.
  int allowed = extension->GetLimit();
  for (const auto& slot : OccupiedSlots()) {
    if (slot != exclude) allowed -= slot->CurrentQuantity();
  }
  return allowed;
}

}  // namespace pelluna
