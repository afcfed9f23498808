#pragma once

#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// A category of ready-made messages.
class PlxCannedMessageCategory : public PlxAssetContainer {
 public:
  String ptags;

  void Fields(Wire& wire) override {
    PlxAssetContainer::Fields(wire);
    wire(ptags);
  }
};

}  // namespace pelluna
