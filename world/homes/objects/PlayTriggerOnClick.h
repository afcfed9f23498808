#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace pelluna {

class AudioSource;

/// Answers a click with an animation and a sound.
class PlayTriggerOnClick : public Component, public PointerClickHandler {
 public:
  static void Describe(Type<PlayTriggerOnClick>& type);

  /// From now on it ignores the pointer, and plays only when it is called without an event.
  void AllowRedirect() { redirected = true; }
  void OnPointerClick(const Ref<PointerEvent>& event) override;

 private:
  String triggerName;
  Weak<AudioSource> playSound;
  bool redirected = false;
};

}  // namespace pelluna
