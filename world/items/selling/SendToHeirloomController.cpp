/*
 * Drives the dialog that sends one item away or copies it for a price. Each button sets keepItems
 * and useDiamonds through Begin and then enters the common selling path, which calls back
 * KeepItems before it locks the slots. The toggle adds a filter to the dock and takes the same one
 * off again; SellItemChanged shows only the copy buttons that suit the item in the first slot.
 */
#include "world/items/selling/SendToHeirloomController.h"

#include "client/shell/dialogs/SystemMessageManager.h"
#include "engine/ui/controls/Toggle.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/items/dock/ItemCategoriesController.h"
#include "world/items/dock/filters/ItemFilters.h"
#include "world/items/selling/ShopSellPanelSlot.h"

namespace pelluna {

PELLUNA_COMPONENT(SendToHeirloomController);

void SendToHeirloomController::Describe(Type<SendToHeirloomController>& type) {
  using Self = SendToHeirloomController;
  type.Field("pibbcashCopy", &Self::pibbcashCopy).Field("diamondsCopy", &Self::diamondsCopy);
  type.Field("toggle", &Self::toggle).Field("copyText", &Self::copyText).Operation("OnFilterDock", &Self::OnFilterDock);
  type.Operation("CopyItemsForPibbCash", &Self::CopyItemsForPibbCash)
      .Operation("CopyItemsForDiamonds", &Self::CopyItemsForDiamonds);
}

void SendToHeirloomController::Start() {
  OnFilterDock(toggle && toggle->IsOn());
  Initialize(nullptr);
}

void SendToHeirloomController::OnDestroy() {
  SellPanelController::OnDestroy();
  OnFilterDock(false);
}

void SendToHeirloomController::OnFilterDock(bool isOn) {
  const auto dock = FindInScene<ItemCategoriesController>();
  // The dock is looked for first, so without one the flag keeps its old value and still agrees
  // with what was added.
  if (!dock || std::exchange(filtersDock, isOn) == isOn) return;
  if (isOn) {
    dock->AddCategoriesFilter(filter = New<HeirloomItemsFilter>());
  } else {
    dock->RemoveCategoriesFilter(std::exchange(filter, nullptr));
  }
}

// Both flags are set before SellItems, since Act reads them later: keepItems through KeepItems,
// useDiamonds when it calls the extension.
void SendToHeirloomController::Begin(bool keep, bool forDiamonds) {
  keepItems = keep;
  useDiamonds = forDiamonds;
  SellPanelController::SellItems();
}

void SendToHeirloomController::CopyItemsForDiamonds() {
  const auto answered = [this](bool agreed) {
    if (agreed && Object()) Begin(true, true);
  };
  SystemMessageManager::Ask("Send To Heirloom", "Are you sure you would like to copy this item for Diamonds?",
                            {this, answered}, "Okay", "Cancel");
}

Promise<bool> SendToHeirloomController::KeepItems() {
  if (keepItems) co_return true;
  Deferred<bool> answer;
  const auto answered = [answer](bool agreed) mutable { answer.Resolve(agreed); };
  SystemMessageManager::Ask("Are you sure?", "Item will be removed from this account and sent to Pelluna Heirloom!",
                            {this, answered}, "Send!", "Cancel");
  // Cancelling ends the sale before anything is locked or sent.
  if (!co_await answer.GetPromise()) throw Rejected();
  co_return false;
}

void SendToHeirloomController::SellItemChanged() {
  SellPanelController::SellItemChanged();
  const auto item = cellList.IsEmpty() ? nullptr : cellList.First()->GetItem();
  const bool canCopy = item && !item->IsHeirloomNoDuplicates();
  // canCopy comes first because it also proves that item is not null.
  pibbcashCopy->SetActive(canCopy && !item->IsHeirloomDiamond());
  diamondsCopy->SetActive(canCopy && item->IsHeirloom());
  copyText->SetActive(canCopy);
}

}  // namespace pelluna
