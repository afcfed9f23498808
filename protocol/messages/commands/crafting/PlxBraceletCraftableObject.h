#pragma once

#include "protocol/codec/Wire.h"

namespace pelluna {

struct PlxBraceletCraftableObject : PlxTransportObject {
  PlxOID craftableItemID;
  std::optional<int> ordinal;

  void Fields(Wire& wire) override { wire(craftableItemID, ordinal); }
};

}  // namespace pelluna
