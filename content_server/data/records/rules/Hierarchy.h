#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pelluna::cms {

/// The dotted names by which rule texts refer to things, level by level. Lists keep their duplicates.
struct Hierarchy {
  /// The type whose objects carry the names.
  static constexpr int64_t kObjectTypeId = 2867272351745;

  /// The first level of every name.
  static std::vector<std::string> GetAllHierarchy();
  /// The next level of every name that begins with the parent, if that has two characters or more.
  static std::vector<std::string> GetHierarchychildren(std::string_view parentHierarchy);

  std::string hierarcyParent;
  std::vector<std::string> hierarcyChildList;
};

}  // namespace pelluna::cms
