#pragma once

#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

struct PlxLangLocalePair : PlxAssetContainer {
  PlxOID language;
  PlxOID locale;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
