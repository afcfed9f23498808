#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

struct PlxCraftableType : PlxZqObject {
  String name;

  void Fields(Wire& wire) override {
    PlxZqObject::Fields(wire);
    wire(name);
  }
};

}  // namespace pelluna
