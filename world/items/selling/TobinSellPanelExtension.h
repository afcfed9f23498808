#pragma once

#include "protocol/model/PlxOID.h"
#include "world/items/selling/SellPanelExtension.h"

namespace pelluna {

class ItemCategoriesFilter;
class LimitedBuyStoreEvents;

/// The farmer's panel: a slot for each of the store's buy-back offers, and only their items in the dock.
class TobinSellPanelExtension : public SellPanelExtension {
 public:
  static void Describe(Type<TobinSellPanelExtension>& type);

  Promise<Slots> InitSellList(Slots oldSlots, String slotTemplatePath, int numberOfSellCells, PlxOID store) override;
  Promise<> SellItems(Slots slots, bool keep, bool useDiamonds) override;
  int GetLimit() override;

  void OnDestroy() override;

 protected:
  /// Its filter waits for the offers, which say what the farmer buys.
  Ref<ItemCategoriesFilter> DockFilter() override { return nullptr; }

 private:
  Weak<LimitedBuyStoreEvents> extension;
  /// Shown over the row when the server refuses the offers: an empty row would read as a cart that wants nothing.
  Weak<SceneObject> refusedNotice;
  PlxOID storeId;
  /// Its filter is on the dock's stack.
  bool initialized = false;
  Ref<ItemCategoriesFilter> filter;
};

}  // namespace pelluna
