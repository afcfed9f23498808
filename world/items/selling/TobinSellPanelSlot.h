#pragma once

#include "world/items/selling/ShopSellPanelSlot.h"

namespace pelluna {

class PlxStoreItem;

/// Stands for one of the farmer's buy-back offers, whose item it shows dimmed until that is dropped on it.
class TobinSellPanelSlot : public ShopSellPanelSlot {
 public:
  static void Describe(Type<TobinSellPanelSlot>& type);

  const Ref<PlxStoreItem>& GetStoreItem() const { return storeItem; }
  Promise<> SetStoreItem(Ref<PlxStoreItem> offer);

  bool IsDropObjectPositionValid(const Item& playerItem) override;
  int GetSubtotal(bool useDiamonds) const override;

 protected:
  void ResetIcon() override;

 private:
  Weak<Label> price;
  Ref<PlxStoreItem> storeItem;
};

}  // namespace pelluna
