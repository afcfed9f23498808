#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"

namespace pelluna {

class Animator;

/// Starts and ends a machine's animation, and passes on the events of its clips.
class PlayStartEndEvent : public Component {
 public:
  static void Describe(Type<PlayStartEndEvent>& type);

  void Play();
  void End();
  void OnSpinAnimationFinish() { onSpinAnimationFinish.Raise(); }
  void OnDoorOpenAnimation() { onDoorOpenAnimation.Raise(); }
  void OnBoardSpinAnimation() { onBoardSpinAnimation.Raise(); }

  BoundEvent<> onSpinAnimationFinish;
  BoundEvent<> onDoorOpenAnimation;
  BoundEvent<> onBoardSpinAnimation;

 private:
  Weak<Animator> animator;
};

}  // namespace pelluna
