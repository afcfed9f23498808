#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pelluna {

/// Turns a model that is on show slowly about its upward axis until the pointer is pressed on it; from then on it
/// turns only as the pointer drags it sideways.
class ObjectRotator : public Component, public PointerDownHandler, public PointerDragHandler {
 public:
  static constexpr float kDegreesPerFrame = 0.5f;
  /// Degrees for each pixel that the pointer moves sideways, against its movement.
  static constexpr float kDragSensitivity = 1;

  void Update() override;
  void OnPointerDown(const Ref<PointerEvent>& event) override;
  void OnDrag(const Ref<PointerEvent>& event) override;

 private:
  bool pressed = false;
};

}  // namespace pelluna
