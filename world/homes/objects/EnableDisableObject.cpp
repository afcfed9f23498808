/*
 * Switches an item's objects, particles, sounds, animation and glow together whenever its state
 * changes. The glow is turned off by writing 0 into the material, so its level is read and kept
 * beforehand and written back when the item is turned on.
 */
#include "world/homes/objects/EnableDisableObject.h"
#include "engine/audio/AudioSource.h"

#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "world/homes/property/HomePieces.h"

namespace pelluna {
namespace {

constexpr const char* kGlow = "_EmissionAmount";

}  // namespace

PELLUNA_COMPONENT(EnableDisableObject);

void EnableDisableObject::Describe(Type<EnableDisableObject>& type) {
  using Self = EnableDisableObject;
  type.Field("objectToActOn", &Self::objectToActOn).Field("particleGameObject", &Self::particleGameObject);
  type.Field("particles", &Self::particles).Field("emittingObject", &Self::emittingObject);
  type.Field("isEmission", &Self::isEmission).Field("hasTurnOnSound", &Self::hasTurnOnSound);
  type.Field("hasTurnOffSound", &Self::hasTurnOffSound).Field("animator", &Self::animator);
  type.Field("onAnim", &Self::onAnim).Field("offAnim", &Self::offAnim);
  type.Field("audioOnList", &Self::audioOnList).Field("audioOffList", &Self::audioOffList);
}

void EnableDisableObject::Start() {
  // Comes before the base class starts, so that a state change from there on finds the glow's
  // level already read.
  GetEmissionValue();
  PlacedItemStateController::Start();
  // When particleGameObject is set, its particle system replaces whatever the particles field
  // held.
  if (particleGameObject) particles = particleGameObject->GetComponent<ParticleSystem>();
}

void EnableDisableObject::OnDestroy() {
  PlacedItemStateController::OnDestroy();
  StopAudioList(audioOnList);
  StopAudioList(audioOffList);
}

void EnableDisableObject::GetEmissionValue() {
  // The level is read from the first emitting object and serves for all of them. Once it is above
  // 0 it is kept, so a later call cannot replace it with the 0 of a glow that is off.
  if (!isEmission || emittingObject.IsEmpty() || originalEmissionValue > 0) return;
  if (const auto renderer = emittingObject.First()->GetComponent<Renderer>())
    originalEmissionValue = renderer->SharedMaterial()->GetFloat(kGlow);
}

void EnableDisableObject::PlacedItemStateController_OnStateChanged(int state) {
  const bool on = state == 1;
  HomePieces::SetActive(objectToActOn, on);
  GetEmissionValue();
  HomePieces::SetActive(particleGameObject, on);
  if (particles) on ? particles->Play() : particles->Stop();
  SwitchSounds(on);
  if (animator) animator->SetTrigger(on ? onAnim : offAnim);
  if (isEmission) SwitchGlow(on);
}

void EnableDisableObject::SwitchSounds(bool on) const {
  // Turning off silences the turn-on sounds even when there is no turn-off sound to play. Turning
  // on stops the turn-off sounds only if it has sounds of its own to start.
  if (!on) {
    StopAudioList(audioOnList);
    if (hasTurnOffSound) PlayAudioList(audioOffList);
  } else if (hasTurnOnSound && !audioOnList.IsEmpty()) {
    StopAudioList(audioOffList);
    PlayAudioList(audioOnList);
  }
}

void EnableDisableObject::SwitchGlow(bool on) const {
  for (const auto& object : emittingObject) {
    const auto renderer = object->GetComponent<Renderer>();
    if (!renderer) continue;
    const Ref<Material> material = renderer->GetMaterial();
    // A material without this property still has its emission keyword switched.
    if (material->HasProperty(kGlow)) material->SetFloat(kGlow, on ? originalEmissionValue : 0);
    material->SetKeyword("_EMISSION", on);
  }
}

}  // namespace pelluna
