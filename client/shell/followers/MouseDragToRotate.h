#pragma once

#include "core/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pelluna {

struct PointerEvent;

/// Spins an object about its vertical while the pointer is held on this one and moved.
class MouseDragToRotate : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  static void Describe(Type<MouseDragToRotate>& type);

  /// Its own object unless another is set.
  void SetTarget(const Weak<SceneObject>& object) { target = object; }
  const Weak<SceneObject>& Target() const { return target; }
  void PauseRotation(bool paused) { isPaused = paused; }

  void OnPointerDown(const Ref<PointerEvent>& event) override;
  void OnPointerUp(const Ref<PointerEvent>&) override { pointer = nullptr; }
  void Update() override;

 private:
  Weak<SceneObject> target;
  bool isPaused = false;
  /// The one that is held.
  Ref<PointerEvent> pointer;
  Vector2 mouseReference;
};

}  // namespace pelluna
