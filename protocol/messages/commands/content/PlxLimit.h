#pragma once

#include "protocol/codec/Wire.h"

namespace pelluna {

struct PlxLimit : PlxTransportObject {
  PlxOID objectTypeID;
  String ptag;
  std::optional<int> ordinal;
  std::optional<int> level;
  std::optional<int> limitValue;

  void Fields(Wire& wire) override { wire(objectTypeID, ptag, ordinal, level, limitValue); }
};

}  // namespace pelluna
