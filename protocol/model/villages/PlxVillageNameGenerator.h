#pragma once

#include "core/text/String.h"
#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// One segment from which village names are put together.
class PlxVillageNameGenerator : public PlxAssetContainer {
 public:
  int segment = 0;
  String generatedName;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
