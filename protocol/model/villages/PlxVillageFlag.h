#pragma once

#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// A flag that a village can fly.
class PlxVillageFlag : public PlxAssetContainer {
 public:
  String ptag;

  void Fields(Wire& wire) override {
    PlxAssetContainer::Fields(wire);
    wire(ptag);
  }
};

}  // namespace pelluna
