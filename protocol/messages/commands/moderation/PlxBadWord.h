/*
 * Stores one word as a PlxZqObject record, written after the base's fields.
 */
#pragma once

#include "core/text/String.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

struct PlxBadWord : PlxZqObject {
  String word;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
