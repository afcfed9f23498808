/*
 * Wraps an enum whose only value is VILLAGE as a record.
 */
#pragma once

#include <optional>

#include "core/text/Enum.h"
#include "protocol/codec/PlxTransportObject.h"

namespace pelluna {

struct PlxBookmarkObjectType : PlxTransportObject {
  PELLUNA_ENUM(PlxValue, VILLAGE);

  // Empty until set, so a missing value does not read as VILLAGE.
  std::optional<PlxValue> v;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
