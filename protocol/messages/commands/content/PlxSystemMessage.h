/*
 * An asset container that also names a canned message, a start time and a group filter.
 */
#pragma once

#include <optional>

#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

struct PlxSystemMessage : PlxAssetContainer {
  PlxOID cannedMessageID;
  // Has no value when no start time is given.
  std::optional<DateTime> startTime;
  String groupFilter;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
