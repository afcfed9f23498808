#pragma once

#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// A stored file.
class PlxBlobStore : public PlxZqObject {
 public:
  String fileSystemPath;
  String fileName;
  std::optional<Bytes> binaryData;

  void Fields(Wire& wire) override {
    PlxZqObject::Fields(wire);
    wire(fileSystemPath, fileName, binaryData);
  }
};

}  // namespace pelluna
