#pragma once

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

/// One line of a purchase from a player's shop.
class PlxUserStoreBasketItem : public PlxTransportObject {
 public:
  PlxOID inventoryID;
  int price = 0;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
