/*
 * Supplies the sell panel with slots, a request to the server and, while enabled, a filter on the
 * dock. InitSellList replaces the whole row; the panel keeps the returned list and hands it back
 * to SellItems. The base version sells what all slots have in transit in one request, while the
 * sending version takes only the first slot's first item. A rejected promise tells the panel that
 * nothing was done.
 */
#include "world/items/selling/SellPanelExtension.h"

#include "client/services/items/DockServices.h"
#include "client/session/SessionContext.h"
#include "client/shell/dialogs/SystemMessageManager.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "protocol/messages/PlxUserAC.h"
#include "world/items/dock/ItemCategoriesController.h"
#include "world/items/dock/filters/ItemFilters.h"
#include "world/items/selling/ShopSellPanelSlot.h"

namespace pelluna {

PELLUNA_COMPONENT(SellPanelExtension);
PELLUNA_COMPONENT(SendPanelExtension);

Promise<SellPanelExtension::Slots> SellPanelExtension::InitSellList(Slots oldSlots, String slotTemplatePath,
                                                                    int numberOfSellCells, PlxOID) {
  for (const auto& slot : oldSlots) Destroy(slot->Object());
  oldSlots.Clear();
  Slots slots = Slots::Create();
  const auto cell = Resources::Load<Template>(slotTemplatePath);
  while (slots.Count() < numberOfSellCells) {
    const auto object = Instantiate(cell, Object());
    object->SetActive(true);
    slots.Add(object->GetComponent<ShopSellPanelSlot>());
  }
  co_return slots;
}

void SellPanelExtension::OnEnable() {
  BaseController::OnEnable();
  const auto dock = FindInScene<ItemCategoriesController>();
  // A filter already held is on the dock, so it is not added twice.
  if (!dock || dockFilter) return;
  if ((dockFilter = DockFilter())) dock->AddCategoriesFilter(dockFilter);
}

void SellPanelExtension::OnDisable() {
  const auto dock = FindInScene<ItemCategoriesController>();
  // The field is cleared as the filter is taken off, so the next OnEnable can add a new one.
  if (const auto filter = std::exchange(dockFilter, nullptr); filter && dock) dock->RemoveCategoriesFilter(filter);
  BaseController::OnDisable();
}

Ref<ItemCategoriesFilter> SellPanelExtension::DockFilter() {
  // Without root names: the categories that hold something, of all those that a dock shows.
  return New<DefaultItemCategoriesFilter>(List<String>(), true);
}

Promise<> SellPanelExtension::SellItems(Slots slots, bool, bool) {
  ShopSellPanelSlot::Pairs sold;
  for (const auto& slot : slots) sold.AddRange(slot->GetPlayerItemsInTransit());
  return GetSessionContext()->GetService<DockServices>()->SellPlayerItem(sold);
}

Promise<> SendPanelExtension::SellItems(Slots slots, bool keep, bool useDiamonds) {
  // Reads slots.First(), so the row must not be empty; a first slot with nothing in transit is
  // refused without a message.
  const auto sent = slots.First()->GetPlayerItemsInTransit().FirstOrDefault();
  if (!sent) throw Rejected();
  try {
    co_await GetSessionContext()->GetService<DockServices>()->SendToHeirloom(sent->a, keep, useDiamonds);
  } catch (const Rejected& refusal) {
    const bool isTooDear = refusal.reason.IsCode(PlxUserAC::INSUFFICIENT_FUNDS);
    SystemMessageManager::Tell("Send To Heirloom",
                               isTooDear ? "Insufficient funds." : "Unknown error. Please try again tomorrow!");
    // Passed on so that the panel sees the failure and leaves the item in its slot.
    throw;
  }
  if (const auto dock = FindInScene<ItemCategoriesController>()) dock->Refresh();
}

}  // namespace pelluna
