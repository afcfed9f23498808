#pragma once

#include "core/math/Rect.h"
#include "core/math/Vector2.h"

namespace pelluna {

/// The surface that the game is shown on, in pixels. It is 1280 by 720 until told otherwise.
class Screen {
 public:
  static int Width();
  static int Height();
  static Vector2 Size();
  /// The part that notches and rounded corners leave free, measured from the bottom-left corner.
  static Rect SafeArea();
  static float Dpi();

  /// Also makes the whole screen safe.
  static void SetSize(int width, int height);
  static void SetSafeArea(const Rect& area);
  static void SetDpi(float dpi);
  static void Reset();
};

}  // namespace pelluna
