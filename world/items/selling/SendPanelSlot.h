#pragma once

#include "world/items/selling/ShopSellPanelSlot.h"

namespace pelluna {

/// Holds the one item that is sent or copied to the older edition. Its subtotal is the price of the copy.
class SendPanelSlot : public ShopSellPanelSlot {
 public:
  static int GetPrice(const PlxItem& item, bool useDiamonds);

  bool IsDropObjectPositionValid(const Item& playerItem) override;
  int GetSubtotal(bool useDiamonds) const override;
};

}  // namespace pelluna
