#pragma once

#include "protocol/codec/Wire.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

struct PlxChatChannelType : PlxZqObject {
  PELLUNA_ENUM(PlxValue, PRIVATE, PRIVATE_GROUP, LOCAL);

  std::optional<PlxValue> v;

  void Fields(Wire& wire) override {
    PlxZqObject::Fields(wire);
    wire(v);
  }
};

}  // namespace pelluna
