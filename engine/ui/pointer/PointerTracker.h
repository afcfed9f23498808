#pragma once

#include "engine/ui/pointer/PointerEvent.h"

namespace pelluna {

/// Counts presses in quick succession on one spot of one object. All pointers share one, since every tap of a finger
/// is a new pointer. Two quick taps far apart on a large object, such as the ground, are two single taps.
class ClickCounter {
 public:
  int Count(const Weak<SceneObject>& pressed, Vector2 position);
  /// Whether a press on the world is the second of a quick pair on one spot of a control that the first one closed or
  /// hid, such as a window's button: it was meant for the control and must not reach what the control uncovered.
  bool FallsThrough(const PointerHit& hit, Vector2 position) const;
  /// What a press came down on, whether or not it goes on to count.
  void Remember(const PointerHit& hit, Vector2 position);

 private:
  bool InQuickSuccession(Vector2 position) const;

  Weak<SceneObject> lastPressed;
  Vector2 lastPosition;
  float lastTime = 0;
  int count = 0;
  bool lastControlPressed = false;
  Weak<SceneObject> lastControl;
  Vector2 lastControlPosition;
  float lastControlTime = 0;
};

/// Follows one pointer, and sends its events in their order: enter, down, begin drag, drag, up, click or drop, end
/// drag, exit.
class PointerTracker {
 public:
  PointerTracker(int pointerId, Vector2 position);

  const Ref<PointerEvent>& Event() const { return event; }
  bool IsDown() const { return down; }

  /// Comes first in every frame, whether or not the pointer has moved.
  void MoveTo(Vector2 position);
  void Press(ClickCounter& clicks);
  void Release();
  void TurnWheel(Vector2 notches);
  /// Another finger has joined this one in a gesture, such as a pinch: a press on the world then ends without a click,
  /// while a control on the interface still takes its click.
  void JoinGesture();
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
