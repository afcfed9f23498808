#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

struct PlxCaptcha : PlxZqObject {
  std::optional<Bytes> imageData;
  String mimeType;

  void Fields(Wire& wire) override {
    PlxZqObject::Fields(wire);
    wire(imageData, mimeType);
  }
};

}  // namespace pelluna
