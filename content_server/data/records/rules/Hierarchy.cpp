/*
 * Cuts dotted names down to a single level, for lists that let a user walk from one level to the
 * next. Both methods read the "hierarchy" properties of one object type; one filters by nothing,
 * the other by the parent, and both pass each value through FirstLevel.
 */
#include "content_server/data/records/rules/Hierarchy.h"

#include "content_server/data/records/types/ObjectProperty.h"
#include "core/text/Utf8.h"

namespace pelluna::cms {
namespace {

std::string FirstLevel(std::string_view name) {
  const size_t dot = name.find('.');
  // After the parent "Complete" is cut from "Complete.Success", ".Success" is left; dropping the
  // dot gives "Success".
  if (dot == 0) return std::string(name.substr(1));
  const std::string_view head = name.substr(0, dot);
  // A one-character head is no level of its own: "A.Foo" stays whole, while "Tier.Gold" gives
  // "Tier".
  return std::string(Utf8::Length(head) >= 2 ? head : name);
}

}  // namespace

std::vector<std::string> Hierarchy::GetAllHierarchy() {
  std::vector<std::string> levels;
  for (const auto& [objectId, property] : ObjectProperty::GetByObjectIdFiltered(kObjectTypeId, "hierarchy", "")) {
    levels.push_back(FirstLevel(property.Value()));
  }
  return levels;
}

std::vector<std::string> Hierarchy::GetHierarchychildren(std::string_view parentHierarchy) {
  if (parentHierarchy.empty()) throw Error("The parent hierarchy is empty");
  std::vector<std::string> levels;
  for (const auto& [objectId, property] :
       ObjectProperty::GetByObjectIdFiltered(kObjectTypeId, "hierarchy", parentHierarchy)) {
    // Every value found begins with the parent. Only that beginning goes: the rest may contain the parent's name too.
    const std::string value = property.Value();
    std::string level =
        FirstLevel(value.starts_with(parentHierarchy) ? std::string_view(value).substr(parentHierarchy.size()) : value);
    // A value equal to the parent leaves an empty rest, which is dropped here.
    if (Utf8::Length(level) >= 2) levels.push_back(std::move(level));
  }
  return levels;
}

}  // namespace pelluna::cms
