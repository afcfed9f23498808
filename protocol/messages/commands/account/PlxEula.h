#pragma once

#include "core/text/String.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

struct PlxEula : PlxAssetContainer {
  String ptag;
  int version = 0;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
