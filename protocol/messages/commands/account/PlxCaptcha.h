#pragma once

#include <optional>

#include "core/data/Bytes.h"
#include "core/text/String.h"
#include "protocol/codec/PlxTransportObject.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

struct PlxCaptcha : PlxZqObject {
  std::optional<Bytes> imageData;
  String mimeType;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
