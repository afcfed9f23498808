#pragma once

#include <optional>

#include "core/time/DateTime.h"
#include "protocol/codec/PlxTransportObject.h"

namespace pelluna {

/// A time interval of a schedule.
class PlxCTSInterval : public PlxTransportObject {
 public:
  std::optional<DateTime> start;
  std::optional<DateTime> end;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
