#pragma once

#include <optional>

#include "core/data/Bytes.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// Binary data with the id of its media type.
class PlxBlobWrapper : public PlxZqObject {
 public:
  std::optional<Bytes> byteArray;
  PlxOID mimeTypeId;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
