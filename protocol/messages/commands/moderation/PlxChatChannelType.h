/*
 * Wraps an optional enum of three values in a PlxZqObject record.
 */
#pragma once

#include <optional>

#include "core/text/Enum.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

struct PlxChatChannelType : PlxZqObject {
  PELLUNA_ENUM(PlxValue, PRIVATE, PRIVATE_GROUP, LOCAL);

  // Unset is a fourth state, distinct from PRIVATE.
  std::optional<PlxValue> v;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
