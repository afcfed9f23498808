#pragma once

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// A place where an item attaches, such as a pet's head.
struct PlxSlot : PlxZqObject {
  int16_t ordinal = 0;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
