/*
 * Gives mounted animations their shared tools: paired animator triggers, timelines that can be
 * played and rewound, a glow and a parting thought. MountEffects reads the full glow from a
 * material at the start, then switches the glow off until a subclass asks for it. When the rider
 * leaves, it sends the thought and calls the subclass's Stop.
 */
#include "world/characters/mounts/MountEffects.h"

#include "engine/animation/Animator.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/render/Renderer.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/pets/FakePetController.h"

namespace pelluna {
namespace {

constexpr const char* kGlow = "_EmissionAmount";

}  // namespace

bool IsAbsentRider(const Weak<IPetBehaviour>& pet) {
  if (pet.Is<FakePetController>()) return true;
  // A pet whose parent is not a player's avatar counts as present.
  const auto avatar = pet->ParentController().As<PlayerAvatarController>();
  return avatar && avatar->PlayerAvatar->InDaycare();
}

void TriggerStart(const Weak<Animator>& animator) {
  if (!animator) return;
  // A trigger stays set until a transition consumes it, so a leftover one could undo the new one
  // later.
  animator->ResetTrigger("End");
  animator->SetTrigger("Start");
}

void TriggerEnd(const Weak<Animator>& animator) {
  if (!animator) return;
  animator->ResetTrigger("Start");
  animator->SetTrigger("End");
}

void PlayTimeline(const Weak<TimelinePlayer>& timeline) {
  if (!timeline) return;
  timeline->SetEnabled(true);
  timeline->Play();
}

void RewindTimeline(const Weak<TimelinePlayer>& timeline) {
  if (!timeline) return;
  timeline->Stop();
  // Stopping alone does not pose the scene; evaluating applies the first frame, and needs the
  // timeline still enabled.
  timeline->Evaluate();
  timeline->SetEnabled(false);
}

PELLUNA_COMPONENT(MountEffects);

void MountEffects::Describe(Type<MountEffects>& type) {
  using Self = MountEffects;
  type.Field("emittingMaterial", &Self::emittingMaterial).Field("isEmission", &Self::isEmission);
  type.Field("petThought", &Self::petThought).Operation("OnUnMounted", &Self::OnUnMounted);
}

void MountEffects::Start() {
  // Must come before the glow is switched off, which may write 0 to the very material that is read
  // here.
  GetEmissionValue();
  SetEmission(false);
}

void MountEffects::GetEmissionValue() {
  // Without a material the full glow stays 0, so switching it on shows nothing.
  if (isEmission && emittingMaterial) originalEmissionValue = emittingMaterial->GetFloat(kGlow);
}

void MountEffects::SetEmission(bool glows) {
  if (!isEmission) return;
  for (const auto& renderer : FindAllInChildren<Renderer>()) {
    // A pet has left by the time that the glow ends, and would keep it.
    if (!renderer->FindInParents<IPetBehaviour>())
      renderer->GetMaterial()->SetFloat(kGlow, glows ? originalEmissionValue : 0);
  }
}

void MountEffects::OnUnMounted() {
  DispatchThought();
  Stop();
}

void MountEffects::DispatchThought() const {
  if (petThought != ThoughtBubble::Thought::None) ThoughtBubble::Notify(petThought);
}

}  // namespace pelluna
