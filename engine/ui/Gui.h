#pragma once

#include "core/math/Rect.h"
#include "core/text/String.h"

namespace pelluna {

/// Boxes and labels that code draws anew every frame, with no scene objects of its own. What is drawn in a frame's
/// Update or LateUpdate hooks shows in that frame's picture and in no other. Areas are screen pixels, measured from
/// the top-left corner. Both lie above the screens and dialogs and let the pointer through.
class Gui {
 public:
  /// A light panel, with its text along the top.
  static void Box(const Rect& area, const String& text = {});
  /// Dark text from the top-left corner, which wraps within the area.
  static void Label(const Rect& area, const String& text);

  /// Above the dialogs and below the messages of the system.
  static constexpr int kOrder = 500;
  static constexpr float kTextSize = 24;
};

}  // namespace pelluna
