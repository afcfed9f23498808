/*
 * One limit for an object type, with its tag and level.
 */
#pragma once

#include <optional>

#include "core/text/String.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxOID.h"

namespace pelluna {

struct PlxLimit : PlxTransportObject {
  PlxOID objectTypeID;
  String ptag;
  std::optional<int> ordinal;
  std::optional<int> level;
  // An empty value means no number was given, which differs from a limit of 0.
  std::optional<int> limitValue;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
