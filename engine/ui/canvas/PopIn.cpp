/*
 * Plays a routine on enabling that raises progress from 0 to 1 and invalidates the look each
 * frame, so that Restyle is asked again for the current scale.
 */
#include "engine/ui/canvas/PopIn.h"

#include "engine/tween/Ease.h"

namespace pelluna {
namespace {

constexpr float kStartScale = 0.8f;

}  // namespace

PELLUNA_COMPONENT(PopIn);

void PopIn::Describe(Type<PopIn>& type) { type.Field("seconds", &PopIn::seconds); }

void PopIn::OnEnable() {
  UiComponent::OnEnable();
  playing.Stop();
  if (seconds > 0) playing = StartRoutine(Play());
}

Routine PopIn::Play() {
  for (progress = 0; progress < 1;) {
    co_await NextFrame();
    progress = Math::Clamp01(progress + Time::UnscaledDelta() / seconds);
    InvalidateLook();
  }
}

// Unclamped because OutBack overshoots: an eased value of 1.1 gives a scale of 1.02.
void PopIn::Restyle(Appearance& appearance) const {
  if (progress < 1) appearance.scale *= Math::LerpUnclamped(kStartScale, 1, Eased(Ease::OutBack, progress));
}

}  // namespace pelluna
