#pragma once

#include "engine/ui/pointer/PointerEvent.h"

namespace pelluna {

/// Counts presses in quick succession. All pointers share one, since every tap of a finger is a new pointer.
class ClickCounter {
 public:
  int Count(const Weak<SceneObject>& pressed);

 private:
  Weak<SceneObject> lastPressed;
  float lastTime = 0;
  int count = 0;
};

/// Follows one pointer, and sends its events in their order: enter, down, begin drag, drag, up, click or drop, end
/// drag, exit.
class PointerTracker {
 public:
  PointerTracker(int pointerId, Vector2 position);

  const Ref<PointerEvent>& Event() const { return event; }

  /// Comes first in every frame, whether or not the pointer has moved.
  void MoveTo(Vector2 position);
  void Press(ClickCounter& clicks);
  void Release();
  void TurnWheel(Vector2 notches);
  /// The pointer is gone: a press ends without a click or a drop.
  void Leave();

 private:
  void Hover(const Weak<SceneObject>& object);
  void Drag();
  void EndPress();

  Ref<PointerEvent> event = New<PointerEvent>();
  Weak<SceneObject> clickTarget;
  bool down = false;
};

}  // namespace pelluna
