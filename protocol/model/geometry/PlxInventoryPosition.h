#pragma once

#include "core/text/String.h"
#include "protocol/model/geometry/PlxObjectPosition.h"

namespace pelluna {

/// The place and rotation of an owned item.
class PlxInventoryPosition : public PlxObjectPosition {
 public:
  String rotation;  ///< See CorvantaConversion::QuaternionToString.

  PlxInventoryPosition() = default;
  PlxInventoryPosition(int x, int y, int z, String rotation)
      : PlxObjectPosition(x, y, z), rotation(std::move(rotation)) {}

  /// A position of its own with the same values; none for none.
  static Ref<PlxInventoryPosition> Copy(const Ref<PlxInventoryPosition>& position) {
    if (!position) return nullptr;
    return New<PlxInventoryPosition>(position->x, position->y, position->z, position->rotation);
  }

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
