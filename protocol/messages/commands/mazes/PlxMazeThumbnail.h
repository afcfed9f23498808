#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

struct PlxMazeThumbnail : PlxZqObject {
  std::optional<Bytes> picture;
  String name;

  void Fields(Wire& wire) override {
    PlxZqObject::Fields(wire);
    wire(picture, name);
  }
};

}  // namespace pelluna
