#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

struct PlxGameMode : PlxAssetContainer {
  String name;

  void Fields(Wire& wire) override {
    PlxAssetContainer::Fields(wire);
    wire(name);
  }
};

}  // namespace pelluna
