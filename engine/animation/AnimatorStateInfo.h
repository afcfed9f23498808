#pragma once

#include "core/text/String.h"

namespace pelluna {

/// A state of an Animator at one moment.
struct AnimatorStateInfo {
  String name;
  /// Seconds that one pass takes at the state's own speed.
  float length = 0;
  /// Passes played so far: 1 at the end of the first, and counting on from there.
  float normalizedTime = 0;
  bool loop = false;
};

}  // namespace pelluna
