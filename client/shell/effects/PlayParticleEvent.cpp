/*
 * Runs an effect in steps that are called by name: Play starts the particle systems below this
 * object, the steps between switch on one object each, and PlayEnd switches off the whole list.
 * The first and last also raise a bound event.
 */
#include "client/shell/effects/PlayParticleEvent.h"

#include "engine/render/particles/ParticleSystem.h"

namespace pelluna {

PELLUNA_COMPONENT(PlayParticleEvent);

void PlayParticleEvent::Describe(Type<PlayParticleEvent>& type) {
  using Self = PlayParticleEvent;
  // The order of sceneObjects matters: Play2X to Play5X show entries 0 to 3, and EnableFill shows
  // entry 5.
  type.Field("sceneObjects", &Self::sceneObjects)
      .Field("onStartEvent", &Self::onStartEvent)
      .Field("onFinishEvent", &Self::onFinishEvent);
  type.Operation("Play", &Self::Play).Operation("PlayEnd", &Self::PlayEnd).Operation("EnableFill", &Self::EnableFill);
  type.Operation("Play2X", &Self::Play2X).Operation("Play3X", &Self::Play3X);
  type.Operation("Play4X", &Self::Play4X).Operation("Play5X", &Self::Play5X);
}

void PlayParticleEvent::Play() {
  for (const Weak<ParticleSystem>& particles : FindAllInChildren<ParticleSystem>()) particles->Play();
  onStartEvent.Raise();
}

void PlayParticleEvent::PlayEnd() {
  for (const Weak<SceneObject>& object : sceneObjects) object->SetActive(false);
  onFinishEvent.Raise();
}

}  // namespace pelluna
