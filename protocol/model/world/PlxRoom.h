#pragma once

#include <optional>

#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

class PlxDimensions;
class PlxPosition;

/// A room of a building.
class PlxRoom : public PlxAssetContainer {
 public:
  Ref<PlxPosition> position;
  Ref<PlxDimensions> dimensions;
  std::optional<int16_t> ordinal;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
