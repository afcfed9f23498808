/*
 * Pairs a craftable item's id with an optional position.
 */
#pragma once

#include <optional>

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxBraceletCraftableObject : PlxTransportObject {
  PlxOID craftableItemID;
  // No value means no position, which is not the same as 0.
  std::optional<int> ordinal;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
