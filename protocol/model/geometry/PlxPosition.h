#pragma once

#include <fmt/core.h>

#include "protocol/codec/PlxTransportObject.h"

namespace pelluna {

/// A point in server units (hundredths of an engine unit).
class PlxPosition : public PlxTransportObject {
 public:
  int x = 0;
  int y = 0;
  int z = 0;
  int t = 0;

  PlxPosition() = default;
  PlxPosition(int x, int y, int z, int t = 0) : x(x), y(y), z(z), t(t) {}

  std::string ToString() const override { return fmt::format("x = {}, y = {}, z = {}, t= {}", x, y, z, t); }

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
