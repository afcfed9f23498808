#pragma once

#include <optional>

#include "core/math/Vector2.h"

namespace pelluna {

/// One frame's step of two fingers moving apart or together.
struct PinchStep {
  Vector2 center;
  /// How many pixels the gap between the fingers grew: positive stretches, negative pinches.
  float gapDelta = 0;

  bool IsStretch() const { return gapDelta > 0; }
};

/// What this frame's touches amount to.
class Gestures {
 public:
  /// Where a lone finger was lifted this frame after a short touch that hardly moved, with no other finger on the
  /// screen meanwhile.
  static std::optional<Vector2> Tap();
  /// The mouse wheel counts too: turning it away from the player stretches.
  static std::optional<PinchStep> Pinch();
};

}  // namespace pelluna
