/*
 * Carries signals both ways between a machine and its animation. Play and End set the animator's
 * triggers of the same names, while the other three operations each raise the bound event that
 * matches them. It keeps no record of what has been played, so the order of calls is up to the
 * callers.
 */
#include "client/shell/effects/PlayStartEndEvent.h"

#include "engine/animation/Animator.h"

namespace pelluna {

PELLUNA_COMPONENT(PlayStartEndEvent);

void PlayStartEndEvent::Describe(Type<PlayStartEndEvent>& type) {
  using Self = PlayStartEndEvent;
  type.Field("animator", &Self::animator).Operation("Play", &Self::Play).Operation("End", &Self::End);
  // The event and the operation that raises it differ only in the case of their first letter.
  type.Field("onSpinAnimationFinish", &Self::onSpinAnimationFinish)
      .Operation("OnSpinAnimationFinish", &Self::OnSpinAnimationFinish);
  type.Field("onDoorOpenAnimation", &Self::onDoorOpenAnimation)
      .Operation("OnDoorOpenAnimation", &Self::OnDoorOpenAnimation);
  type.Field("onBoardSpinAnimation", &Self::onBoardSpinAnimation)
      .Operation("OnBoardSpinAnimation", &Self::OnBoardSpinAnimation);
}

void PlayStartEndEvent::Play() {
  if (animator) animator->SetTrigger("Play");
}

void PlayStartEndEvent::End() {
  if (animator) animator->SetTrigger("End");
}

}  // namespace pelluna
