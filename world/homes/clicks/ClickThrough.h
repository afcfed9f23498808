#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pelluna {

/// Passes presses and releases on to what lies behind its object.
class ClickThrough : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  void OnPointerDown(const Ref<PointerEvent>& event) override;
  void OnPointerUp(const Ref<PointerEvent>& event) override;

 private:
  /// The objects with such a handler that the main camera sees at that point, nearest first.
  template <class Handler>
  static std::vector<Weak<SceneObject>> RaycastAllPointers(Vector2 screenPosition);
  template <class Handler>
  std::vector<Weak<SceneObject>> ObjectsBehind(PointerEvent& event) const;
};

}  // namespace pelluna
