#pragma once

#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// Binary data with the id of its media type.
class PlxBlobWrapper : public PlxZqObject {
 public:
  std::optional<Bytes> byteArray;
  PlxOID mimeTypeId;

  void Fields(Wire& wire) override {
    PlxZqObject::Fields(wire);
    wire(byteArray, mimeTypeId);
  }
};

}  // namespace pelluna
