#pragma once

#include "protocol/codec/Wire.h"

namespace pelluna {

struct PlxBookmarkObjectType : PlxTransportObject {
  PELLUNA_ENUM(PlxValue, VILLAGE);

  std::optional<PlxValue> v;

  void Fields(Wire& wire) override { wire(v); }
};

}  // namespace pelluna
