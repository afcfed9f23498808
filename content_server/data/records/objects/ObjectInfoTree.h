#pragma once

#include <optional>
#include <vector>

#include "content_server/data/records/objects/ObjectInfo.h"

namespace pelluna::cms {

enum class UpdateTreeAction { SetApproved, ResetApproved, SetActive, ResetActive, SetDeleted, ResetDeleted };

/// An object of a type whose objects name a parent, with those below it. Callers attach the children.
struct ObjectInfoTree {
  /// The type's objects that name no parent, with their values.
  static std::vector<ObjectInfoTree> GetTreeByTypeNumber(int typeNumber, const StateFilter& states);

  /// Changes a flag of this object and its direct children, and saves all of them or none. False after a failure,
  /// which is logged.
  bool UpdateFlags(UpdateTreeAction action);

  std::optional<ObjectInfo> item;
  std::vector<ObjectInfoTree> children = {};
};

}  // namespace pelluna::cms
