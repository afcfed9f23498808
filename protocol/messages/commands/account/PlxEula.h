#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

struct PlxEula : PlxAssetContainer {
  String ptag;
  int version = 0;

  void Fields(Wire& wire) override {
    PlxAssetContainer::Fields(wire);
    wire(ptag, version);
  }
};

}  // namespace pelluna
