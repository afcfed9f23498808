#pragma once

#include "protocol/codec/Wire.h"

namespace pelluna {

/// A time interval of a schedule.
class PlxCTSInterval : public PlxTransportObject {
 public:
  std::optional<DateTime> start;
  std::optional<DateTime> end;

  void Fields(Wire& wire) override { wire(start, end); }
};

}  // namespace pelluna
