#pragma once

#include "core/object/Ref.h"
#include "core/text/String.h"

namespace pelluna {

class Template;

/// The templates that a quest's server data names by path. Such a path is looked up in the resources' index and
/// nowhere else: one that climbs out of its folder, starts at the root or is unknown loads nothing.
class QuestTemplatePath {
 public:
  static bool IsAcceptable(std::string_view path);
  /// None, with a warning, for a path that is refused or names nothing.
  static Ref<Template> Load(std::string_view path);
};

}  // namespace pelluna
