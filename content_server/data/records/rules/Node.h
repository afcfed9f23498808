#pragma once

#include <optional>
#include <vector>

#include "core/text/String.h"

namespace pelluna::cms {

/// The value that a new object gets for the property in one column.
struct FieldChanges {
  String fieldName;
  String defaultValue;
};

/// How an object that is created under a node starts out.
struct CreateItemInfo {
  std::vector<FieldChanges> fieldChanges;
};

/// A place in the editors' content tree.
struct Node {
  std::optional<CreateItemInfo> onNewItem;
};

}  // namespace pelluna::cms
