#pragma once

#include "core/text/String.h"

namespace pelluna {

/// What the build says about itself, in the resources "verlabel" and "Version".
class BuildVersion {
 public:
  /// "2.5.1-beta"; empty when the build has no label.
  static String Label();
  /// The internal version number; 0 when it is missing or no number.
  static int Number();
};

}  // namespace pelluna
