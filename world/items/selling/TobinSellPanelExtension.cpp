/*
 * Fills a sell panel with one slot per buy-back offer of a store, and turns the units reserved in
 * those slots into a sale. Opening fetches the offers, lets the base class build the cells, gives
 * each cell an offer and narrows the dock to the wanted items. Selling reads the offers back from
 * the slots, so it needs slots that InitSellList has filled.
 */
#include "world/items/selling/TobinSellPanelExtension.h"

#include <algorithm>

#include "client/services/items/ShopServices.h"
#include "client/session/SessionContext.h"
#include "core/diagnostics/Log.h"
#include "core/text/Text.h"
#include "protocol/model/stores/PlxStoreItem.h"
#include "protocol/model/templates/PlxItem.h"
#include "world/items/dock/ItemCategoriesController.h"
#include "world/items/dock/filters/ItemFilters.h"
#include "world/items/selling/TobinSellPanelSlot.h"
#include "world/items/stores/LimitedBuyStoreEvents.h"

namespace pelluna {

PELLUNA_COMPONENT(TobinSellPanelExtension);

void TobinSellPanelExtension::Describe(Type<TobinSellPanelExtension>& type) {
  type.Field("extension", &TobinSellPanelExtension::extension)
      .Field("refusedNotice", &TobinSellPanelExtension::refusedNotice);
}

Promise<SellPanelExtension::Slots> TobinSellPanelExtension::InitSellList(Slots oldSlots, String slotTemplatePath,
                                                                         int numberOfSellCells, PlxOID store) {
  storeId = store;
  extension->StoreOpened(storeId);
  if (refusedNotice) refusedNotice->SetActive(false);
  // Nothing is kept of a refusal, so opening the cart again asks once more.
  const auto asked = GetSessionContext()->GetService<ShopServices>()->GetBuyBackStoreItems(storeId, nullptr);
  const bool answered = co_await asked.Succeeds();
  // The panel may be destroyed during the wait, so its members are not touched before this check.
  if (!Object()) throw Rejected();
  if (!answered) {
    Log::Warning("The buy-back offers of store {} were refused", storeId);
    if (refusedNotice) refusedNotice->SetActive(true);
    throw Rejected("Buy-back offers refused");
  }
  auto offers = co_await asked;
  // Offers without an item go first, since the sort, the slots and the filter all read the item.
  offers = offers.Where([](const auto& offer) { return static_cast<bool>(offer->item); });
  offers.Sort([](const auto& a, const auto& b) { return Text::CompareAlphabetically(a->item->name, b->item->name); });

  // With 7 offers and 5 cells, the first 5 by name get a slot; with 3 offers, only 3 cells are
  // asked for.
  const int count = std::min(offers.Count(), numberOfSellCells);
  const Slots slots = co_await SellPanelExtension::InitSellList(oldSlots, slotTemplatePath, count, storeId);
  if (!Object()) throw Rejected();
  for (int index = 0; index < count; ++index) slots[index].As<TobinSellPanelSlot>()->SetStoreItem(offers[index]);
  const auto dock = FindInScene<ItemCategoriesController>();
  // The flag changes only when a dock was found, so reopening adds no second filter, yet tries
  // again after an opening without a dock.
  if (dock && !std::exchange(initialized, true)) {
    filter = New<RecipeFilter>(offers.Select([](const auto& offer) { return offer->item; }));
    dock->AddCategoriesFilter(filter);
  }
  co_return slots;
}

Promise<> TobinSellPanelExtension::SellItems(Slots slots, bool, bool) {
  auto sales = ShopServices::Offers::Create();
  for (const auto& slot : slots) {
    const auto offer = slot.As<TobinSellPanelSlot>()->GetStoreItem();
    offer->playerItemsMap = slot->GetPlayerItemsInTransit();
    offer->requestedQuantity = 0;
    // The units sold count as a negative quantity: reserved stacks of 3 and 2 give -5.
    for (const auto& pair : offer->playerItemsMap) offer->requestedQuantity -= *pair->b;
    // Skipped only after its map and quantity are overwritten, so an emptied slot's offer keeps
    // nothing from an earlier sale.
    if (offer->playerItemsMap.IsEmpty()) continue;
    sales.Add(offer);
    extension->ItemPurchased();
  }
  co_await GetSessionContext()->GetService<ShopServices>()->BuyStoreItem(storeId, sales);
}

int TobinSellPanelExtension::GetLimit() { return extension->GetLimit(); }

void TobinSellPanelExtension::OnDestroy() {
  const auto dock = FindInScene<ItemCategoriesController>();
  if (dock && initialized) dock->RemoveCategoriesFilter(std::exchange(filter, nullptr));
}

}  // namespace pelluna
