#pragma once

#include "core/object/CallbackDelegate.h"
#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pelluna {

struct PointerEvent;

/// A button that acts when it goes down.
class PumpGameButton : public Component, public PointerDownHandler {
 public:
  void OnPointerDown(const Ref<PointerEvent>&) override { pointerDown.InvokeGuarded(); }
  void OnDestroy() override { pointerDown = nullptr; }

  CallbackDelegate<> pointerDown;
};

}  // namespace pelluna
