/*
 * Carries a player-made object as its raw bytes together with the data that describes it.
 */
#pragma once

#include <optional>

#include "core/data/Bytes.h"
#include "core/text/String.h"
#include "core/time/DateTime.h"
#include "protocol/model/PlxZqObject.h"

namespace pelluna {

/// A player-made object, stored as a blob.
class PlxComposedItem : public PlxZqObject {
 public:
  std::optional<DateTime> createDate;
  PlxOID objectID;
  String objectName;
  // Unset is distinct from an empty blob; fileSize is a separate field.
  std::optional<Bytes> objectBlob;
  PlxOID mimeTypeID;
  int fileSize = 0;
  int objectTypeNumber = 0;
  PlxOID playerID;

  void Fields(Wire& wire) override;
};

}  // namespace pelluna
