#pragma once

#include "core/math/Vector2.h"

namespace pelluna {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen. A touch is listed for the last time in the frame in which it ends.
struct Touch {
  /// The finger id of the touch that the mouse makes (see Input::SetMouseActsAsTouch).
  static constexpr int kMouseFinger = -1;

  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position;
  Vector2 deltaPosition;  ///< Since the previous frame.
  Vector2 startPosition;
  float duration = 0;  ///< Seconds since the touch began.

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

}  // namespace pelluna
