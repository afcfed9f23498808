/*
 * Adds a sku and a whole-number duration, 0 until set, to a template's assets.
 */
#pragma once

#include "core/text/String.h"
#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// A membership offer.
class PlxMembershipSubscription : public PlxAssetContainer {
 public:
  String sku;
  int duration = 0;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
