#pragma once

#include "protocol/codec/Wire.h"

namespace pelluna {

/// One line of a purchase from a player's shop.
class PlxUserStoreBasketItem : public PlxTransportObject {
 public:
  PlxOID inventoryID;
  int price = 0;

  void Fields(Wire& wire) override { wire(inventoryID, price); }
};

}  // namespace pelluna
