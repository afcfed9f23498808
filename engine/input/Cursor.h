#pragma once

#include "core/math/Vector2.h"
#include "core/object/Ref.h"

namespace pelluna {

/// How the mouse pointer should look. The window follows this once a frame.
class Cursor {
 public:
  /// `texture` is a Texture, or none for the system's arrow. The hot spot is in pixels from the
  /// picture's top-left corner.
  static void Set(Ref<Counted> texture, Vector2 hotSpot = {});
  static Ref<Counted> Picture();
  static Vector2 HotSpot();

  static void SetVisible(bool visible);
  static bool Visible();
};

}  // namespace pelluna
