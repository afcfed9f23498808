/*
 * Adds a path, a file name and optional bytes to PlxZqObject; absent bytes differ from present but
 * empty ones.
 */
#pragma once

#include <optional>

#include "core/data/Bytes.h"
#include "core/text/String.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// A stored file.
class PlxBlobStore : public PlxZqObject {
 public:
  String fileSystemPath;
  String fileName;
  std::optional<Bytes> binaryData;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
