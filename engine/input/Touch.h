#pragma once

#include "core/math/Vector2.h"

namespace pelluna {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen. A touch is listed for the last time in the frame in which it ends.
struct Touch {
  /// The finger id of the touch that the mouse makes (see Input::SetMouseActsAsTouch).
  static constexpr int kMouseFinger = -1;
  /// A touch is a tap when it ends this soon and this near where it began. The next tap is one more in a row when it
  /// begins as soon and as near after.
  static constexpr float kLongestTapSeconds = 0.5f;
  static constexpr float kWidestTapInches = 0.15f;

  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position;
  Vector2 deltaPosition;  ///< Since the previous frame.
  Vector2 startPosition;
  float duration = 0;  ///< Seconds since the touch began.
  /// The taps in a row at about this place, this touch included: 1 for a touch on its own, 2 for the second tap of a
  /// double tap.
  int tapCount = 1;
  /// Whether another finger was on the screen at some time during this touch: it was then part of a gesture of
  /// several fingers, such as a pinch, and is no tap.
  bool joined = false;

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

}  // namespace pelluna
