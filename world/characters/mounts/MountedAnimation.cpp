/*
 * Ties an animator and a clip to the pets seated at or below this object. Messages sent down from
 * the mount arrive at OnMounted and OnUnMounted, which start and stop both players. Rewinding is
 * shared by Stop and Restart, so that either leaves from the same pose.
 */
#include "world/characters/mounts/MountedAnimation.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/Animator.h"
#include "world/characters/mounts/MountBaby.h"
#include "world/characters/mounts/MountEffects.h"
#include "world/characters/pets/PetBaseController.h"
#include "world/characters/pets/PetController.h"

namespace pelluna {

PELLUNA_COMPONENT(MountedAnimation);

void MountedAnimation::Describe(Type<MountedAnimation>& type) {
  using Self = MountedAnimation;
  type.Field("animator", &Self::animator).Field("animation", &Self::animation);
  type.Operation("OnMounted", &Self::OnMounted).Operation("OnUnMounted", &Self::OnUnMounted);
  // Both ways of leaving a seat end in the same handler.
  type.Operation("OnUnmountImmediate", &Self::OnUnMounted).Operation("ResetAnimation", &Self::ResetAnimation);
  type.Operation("PlayAnimationAccent", &Self::PlayAnimationAccent);
}

void MountedAnimation::Start() {
  // A field that was set is kept; otherwise the component on this object is used, if there is one.
  if (!animator) animator = GetComponent<Animator>();
  if (!animation) animation = GetComponent<AnimationPlayer>();
}

void MountedAnimation::OnMounted(const Weak<IPetBehaviour>& pet) {
  if (IsAbsentRider(pet)) return Stop();
  // Only the first pet found below starts the animation, so a second one sitting down does not
  // restart it.
  if (pet.As<PetController>() != FindInChildren<PetController>()) return;
  TriggerStart(animator);
  if (animation) animation->Play();
}

void MountedAnimation::OnUnMounted(const Weak<SceneObject>& mountedPoint) {
  // Climbs from the seat to the root, and stops the animation only if this object is the seat or
  // lies above it.
  for (Weak<SceneObject> above = mountedPoint; above; above = above->Parent()) {
    if (above == Object()) return Stop();
  }
}

void MountedAnimation::Stop() {
  TriggerEnd(animator);
  if (!animation) return;
  Rewind();
  // Sampling after the rewind poses the object at the clip's beginning; stopping alone would leave
  // it where the clip was.
  animation->Sample();
  animation->Stop();
}

void MountedAnimation::Rewind() {
  Object()->SendDown("ResetPosition");
  animation->Rewind();
}

void MountedAnimation::Restart() {
  if (animator) animator->SetTrigger("Start");
  if (!animation) return;
  Rewind();
  animation->Play();
}

void MountedAnimation::ResetAnimation() {
  Restart();
  if (const auto babyMount = GetComponent<MountBaby>()) babyMount->NotifyResetAnimation();
}

void MountedAnimation::PlayAnimationAccent(AnimationAccent accent) {
  if (const auto pet = FindInChildren<PetController>()) pet->PlayAnimationAccent(accent);
}

}  // namespace pelluna
