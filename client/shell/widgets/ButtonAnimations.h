#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pelluna {

class UiShadow;
struct PointerEvent;

/// Pushes a button down onto its shadow while it is held.
class ButtonAnimations : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  static void Describe(Type<ButtonAnimations>& type);

  void OnPointerDown(const Ref<PointerEvent>& event) override;
  void OnPointerUp(const Ref<PointerEvent>& event) override;

 private:
  bool Usable() const;
  void SetPressed(bool value);

  Weak<UiShadow> shadowEffect;
  bool pressed = false;
};

}  // namespace pelluna
