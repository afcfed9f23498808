#pragma once

#include "core/text/String.h"
#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// A flag that a village can fly.
class PlxVillageFlag : public PlxAssetContainer {
 public:
  String ptag;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
