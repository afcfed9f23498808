#pragma once

#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// A tagged group of assets inside a template.
class PlxAssetPackage : public PlxAssetContainer {
 public:
  String pTag;
  std::optional<DateTime> createDate;

  void Fields(Wire& wire) override {
    PlxAssetContainer::Fields(wire);
    wire(pTag, createDate);
  }
};

}  // namespace pelluna
