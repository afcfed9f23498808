/*
 * Sets one animator trigger and starts an optional sound for a click outside edit mode.
 */
#include "world/homes/objects/PlayTriggerOnClick.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "world/homes/editing/EditModeControl.h"

namespace pelluna {

PELLUNA_COMPONENT(PlayTriggerOnClick);

void PlayTriggerOnClick::Describe(Type<PlayTriggerOnClick>& type) {
  using Self = PlayTriggerOnClick;
  type.Field("triggerName", &Self::triggerName).Field("playSound", &Self::playSound);
}

void PlayTriggerOnClick::OnPointerClick(const Ref<PointerEvent>& event) {
  // A null event means a direct call, which still plays after AllowRedirect. A real event is
  // dropped once used or redirected.
  if (EditModeControl::EditMode() || (event && (event->used || redirected))) return;
  if (const auto animator = FindInChildren<Animator>()) animator->SetTrigger(triggerName);
  if (!playSound) return;
  playSound->SetEnabled(true);
  playSound->Play();
}

}  // namespace pelluna
