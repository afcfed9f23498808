#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pelluna {

/// Turns the mouse and the fingers into calls of the pointer handlers, at the start of every frame.
class Pointers {
 public:
  /// Everything under a point, topmost first: overlays, then what each camera sees, from the last one drawn.
  static std::vector<PointerHit> HitsAt(Vector2 screenPoint);
  static PointerHit TopHitAt(Vector2 screenPoint);
  static void SortHits(std::vector<PointerHit>& hits);

  /// Whether the topmost thing under any pointer, or under that one, belongs to a canvas.
  static bool IsOverInterface();
  static bool IsOverInterface(int pointerId);
  /// The pointer that was last pressed or moved. Never none.
  static Ref<PointerEvent> Current();
  /// The pointers that are pressed, from the press until the release has been handled.
  static std::vector<Ref<PointerEvent>> Held();

  /// While it is off, no handler is called. Turning it off ends the presses and drags that are under way.
  static void SetEnabled(bool enabled);
  static bool IsEnabled();
  /// In pixels.
  static float DragThreshold();

  /// Of two sources whose hits sort alike, the one added later is on top.
  static void AddSource(const Weak<PointerHitSource>& source);
  static void RemoveSource(const Weak<PointerHitSource>& source);

  /// The object itself or its nearest ancestor that has an enabled handler of this kind.
  template <class Handler>
  static Weak<SceneObject> FindHandler(const Weak<SceneObject>& object) {
    return NearestWith(object, &detail::IsInstance<Handler>);
  }

  /// Calls every enabled handler on the object: `Send(object, &PointerClickHandler::OnPointerClick, event)`.
  template <class Handler, class... Parameters, class... Values>
  static void Send(const Weak<SceneObject>& object, void (Handler::*method)(Parameters...), const Values&... values) {
    ForEachEnabled(object, [&](Component& component) {
      if (auto* handler = dynamic_cast<Handler*>(&component)) (handler->*method)(values...);
    });
  }

 private:
  static Weak<SceneObject> NearestWith(const Weak<SceneObject>& object, bool (*matches)(Component*));
  static void ForEachEnabled(const Weak<SceneObject>& object, const std::function<void(Component&)>& call);
};

}  // namespace pelluna
