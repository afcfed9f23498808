#pragma once

#include <optional>

#include "protocol/model/geometry/PlxDimensions.h"
#include "protocol/model/geometry/PlxPosition.h"
#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// A room of a building.
class PlxRoom : public PlxAssetContainer {
 public:
  Ref<PlxPosition> position;
  Ref<PlxDimensions> dimensions;
  std::optional<int16_t> ordinal;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
