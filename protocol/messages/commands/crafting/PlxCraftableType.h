/*
 * Adds a name to PlxZqObject, whose own fields it inherits.
 */
#pragma once

#include "core/text/String.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

struct PlxCraftableType : PlxZqObject {
  String name;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
