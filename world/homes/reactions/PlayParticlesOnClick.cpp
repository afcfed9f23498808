/*
 * Starts a list of particle systems at a click and may pass the click on to the parent later. Play
 * is the step that subclasses replace: the base starts each system, while the on-off variant
 * alternates.
 */
#include "world/homes/reactions/PlayParticlesOnClick.h"

#include <algorithm>

#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/pointer/PointerEvent.h"
#include "engine/ui/pointer/Pointers.h"

namespace pelluna {

PELLUNA_COMPONENT(PlayParticlesOnClick);
PELLUNA_COMPONENT(PlayParticlesOnOffClick);

void PlayParticlesOnClick::Describe(Type<PlayParticlesOnClick>& type) {
  using Self = PlayParticlesOnClick;
  type.Field("particles", &Self::particles).Field("notifyParent", &Self::notifyParent);
}

void PlayParticlesOnClick::OnPointerClick(const Ref<PointerEvent>& event) {
  if (!particles) return;
  for (const auto& system : particles) Play(system);
  if (notifyParent) StartRoutine(NotifyParent(event));
}

void PlayParticlesOnClick::Play(const Weak<ParticleSystem>& system) { system->Play(); }

// The event is taken by value, so that the routine still holds it after the wait.
Routine PlayParticlesOnClick::NotifyParent(Ref<PointerEvent> event) {
  float longest = 0;
  for (const auto& system : particles) longest = std::max(longest, system->duration);
  co_await Seconds(longest);
  if (const auto parent = Object()->Parent()) Pointers::Send(parent, &PointerClickHandler::OnPointerClick, event);
}

void PlayParticlesOnOffClick::Describe(Type<PlayParticlesOnOffClick>& type) {
  using Self = PlayParticlesOnOffClick;
  type.Field("playStop", &Self::playStop);
}

void PlayParticlesOnOffClick::Play(const Weak<ParticleSystem>& system) {
  // The flag flips for each system, not for each click: with three systems the first click plays,
  // stops and plays, and the second stops, plays and stops.
  playStop ? system->Stop() : system->Play();
  if (const auto own = GetComponent<ParticleSystem>()) own->emissionEnabled = !playStop;
  playStop = !playStop;
}

}  // namespace pelluna
