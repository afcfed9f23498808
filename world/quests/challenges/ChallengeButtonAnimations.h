#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pelluna {

/// Nudges a challenge's button to the right under the pointer, and further while it is pressed.
class ChallengeButtonAnimations final : public Component,
                                        public PointerDownHandler,
                                        public PointerUpHandler,
                                        public PointerEnterHandler,
                                        public PointerExitHandler {
 public:
  void OnPointerDown(const Ref<PointerEvent>&) override { Nudge(kStep); }
  void OnPointerUp(const Ref<PointerEvent>&) override { Nudge(-kStep); }
  void OnPointerEnter(const Ref<PointerEvent>&) override { Nudge(kStep); }
  void OnPointerExit(const Ref<PointerEvent>&) override { Nudge(-kStep); }

 private:
  static constexpr float kStep = 3;

  void Nudge(float right);
};

}  // namespace pelluna
