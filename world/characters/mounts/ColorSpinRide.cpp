/*
 * Holds back the start triggers of colours until a revolution ends and then fires them together,
 * while an end trigger fires at once. The queue keeps each trigger name once, so starting a colour
 * twice in one revolution counts as one start.
 */
#include "world/characters/mounts/ColorSpinRide.h"

#include "engine/animation/Animator.h"

namespace pelluna {

PELLUNA_COMPONENT(ColorSpinRide);

void ColorSpinRide::Describe(Type<ColorSpinRide>& type) {
  using Self = ColorSpinRide;
  type.Operation("StartAnimation", &Self::StartAnimation).Operation("StopAnimation", &Self::StopAnimation);
  type.Operation("OnRevolutionComplete", &Self::OnRevolutionComplete);
}

void ColorSpinRide::OnCreate() { animator = GetComponent<Animator>(); }

void ColorSpinRide::StartAnimation(const String& color) {
  const String start = color.Str() + "Start";
  if (animationTriggers.Contains(start)) return;
  animationTriggers.Add(start);
  animator->ResetTrigger(color.Str() + "End");
}

void ColorSpinRide::StopAnimation(const String& color) {
  const String start = color.Str() + "Start";
  animationTriggers.Remove(start);
  // Also takes back a start that OnRevolutionComplete has fired but the animator has not consumed
  // yet.
  animator->ResetTrigger(start);
  animator->SetTrigger(color.Str() + "End");
}

void ColorSpinRide::OnRevolutionComplete() {
  for (const String& trigger : animationTriggers) animator->SetTrigger(trigger);
  animationTriggers.Clear();
}

}  // namespace pelluna
