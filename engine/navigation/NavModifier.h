#pragma once

#include "engine/scene/Component.h"

namespace pelluna {

/// Marks its object, and those below it down to the next modifier, for the surfaces that are built.
class NavModifier : public Component {
 public:
  static void Describe(Type<NavModifier>& type);

  /// If not, the objects are in the way but cannot be stood on.
  bool walkable = true;
  /// Leaves the objects out altogether.
  bool ignore = false;
};

}  // namespace pelluna
