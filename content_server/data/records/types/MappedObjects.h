#pragma once

#include <optional>

#include "content_server/data/records/Identity.h"

namespace pelluna::cms {

/// One link of a mapping, or one candidate for a link. `id` is the link row's own key.
class MappedObjects : public Identity {
 public:
  /// The linked object.
  int64_t objectId = 0;
  String name;
  bool isSelected = false;
  String minVal;
  String maxVal;
  String ordinal;
  std::optional<bool> boolVal;
  /// How many link rows point to the same object.
  int32_t duplicates = 0;
};

}  // namespace pelluna::cms
