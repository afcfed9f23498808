#pragma once

#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// A membership offer.
class PlxMembershipSubscription : public PlxAssetContainer {
 public:
  String sku;
  int duration = 0;

  void Fields(Wire& wire) override {
    PlxAssetContainer::Fields(wire);
    wire(sku, duration);
  }
};

}  // namespace pelluna
