#pragma once

#include "core/text/String.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

/// Content that a deep link names by its tag.
struct PlxView : PlxAssetContainer {
  String ptag;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
