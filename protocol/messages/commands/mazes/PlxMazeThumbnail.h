/*
 * Holds a named maze picture that may be absent, with the picture kept as raw bytes.
 */
#pragma once

#include <optional>

#include "core/data/Bytes.h"
#include "core/text/String.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

struct PlxMazeThumbnail : PlxZqObject {
  std::optional<Bytes> picture;
  String name;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
