#pragma once

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// Assets for a screen that is shown before login.
struct PlxSiteFrame : PlxAssetContainer {
  int typeValue = 0;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
