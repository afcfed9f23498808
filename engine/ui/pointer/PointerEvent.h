#pragma once

#include <vector>

#include "engine/ui/pointer/PointerHit.h"

namespace pelluna {

/// The state of the mouse or of one finger. It is the same object from frame to frame, for as long as that pointer
/// lasts. Positions are screen pixels from the bottom-left corner.
struct PointerEvent : Counted {
  static constexpr int kMouse = -1;

  /// Only a mark for handlers to agree on: it stops nothing, and is cleared every frame.
  void Use() { used = true; }

  /// kMouse, or the id of the finger.
  int pointerId = kMouse;
  bool used = false;
  Vector2 position;
  /// Since the previous frame.
  Vector2 delta;
  Vector2 wheel;

  /// The topmost thing under the pointer now.
  PointerHit hit;
  /// That object and its ancestors.
  std::vector<Weak<SceneObject>> hovered;

  Vector2 pressPosition;
  PointerHit pressHit;
  /// The object that took the press and is owed the release.
  Weak<SceneObject> pressed;
  /// From the press until the release, unless the pointer strays beyond the drag threshold.
  bool canClick = false;
  /// Presses on one object in quick succession, this one included.
  int clickCount = 0;

  /// The object that gets the drag. A handler may hand the drag on by changing this.
  Weak<SceneObject> dragged;
  bool dragging = false;
};

}  // namespace pelluna
