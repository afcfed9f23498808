#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// Content that a deep link names by its tag.
struct PlxView : PlxAssetContainer {
  String ptag;

  void Fields(Wire& wire) override {
    PlxAssetContainer::Fields(wire);
    wire(ptag);
  }
};

}  // namespace pelluna
