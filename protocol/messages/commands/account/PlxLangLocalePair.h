#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/model/templates/PlxAssetContainer.h"

namespace pelluna {

struct PlxLangLocalePair : PlxAssetContainer {
  PlxOID language;
  PlxOID locale;

  void Fields(Wire& wire) override {
    PlxAssetContainer::Fields(wire);
    wire(language, locale);
  }
};

}  // namespace pelluna
