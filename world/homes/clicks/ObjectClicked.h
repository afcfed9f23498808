#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pelluna {

/// Reports a press on its collider to the objects above it, as the message "ObjectClicked".
class ObjectClicked : public Component, public PointerDownHandler {
 public:
  void OnPointerDown(const Ref<PointerEvent>& event) override;
};

}  // namespace pelluna
