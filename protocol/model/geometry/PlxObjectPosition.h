#pragma once

#include <fmt/core.h>

#include "protocol/codec/PlxTransportObject.h"

namespace pelluna {

/// The place of an object in server units.
class PlxObjectPosition : public PlxTransportObject {
 public:
  int x = 0;
  int y = 0;
  int z = 0;

  PlxObjectPosition() = default;
  PlxObjectPosition(int x, int y, int z) : x(x), y(y), z(z) {}

  /// A position of its own with the same numbers; none for none.
  static Ref<PlxObjectPosition> Copy(const Ref<PlxObjectPosition>& position) {
    if (!position) return nullptr;
    return New<PlxObjectPosition>(position->x, position->y, position->z);
  }
  std::string ToString() const override { return fmt::format("x = {}, y = {}, z = {}", x, y, z); }

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
