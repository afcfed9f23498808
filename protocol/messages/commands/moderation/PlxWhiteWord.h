/*
 * Stores one word in the same shape as PlxBadWord, but as a separate type.
 */
#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

struct PlxWhiteWord : PlxZqObject {
  String word;

  void Fields(Wire& wire) override {
    PlxZqObject::Fields(wire);
    wire(word);
  }
};

}  // namespace pelluna
