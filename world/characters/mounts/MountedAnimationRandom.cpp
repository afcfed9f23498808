/*
 * Keeps a chain of random animations going while a pet sits. OnMounted picks the first, and each
 * clip's closing event calls AnimationComplete, which picks the next. Stop clears the flag that
 * both depend on.
 */
#include "world/characters/mounts/MountedAnimationRandom.h"

#include "client/shell/pets/IPetBehaviour.h"
#include "core/math/Random.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"

namespace pelluna {

PELLUNA_COMPONENT(MountedAnimationRandom);

void MountedAnimationRandom::KeyAudioValueObject::Describe(Type<KeyAudioValueObject>& type) {
  type.Field("key", &KeyAudioValueObject::key).Field("audioSource", &KeyAudioValueObject::audioSource);
}

void MountedAnimationRandom::Describe(Type<MountedAnimationRandom>& type) {
  using Self = MountedAnimationRandom;
  type.Field("animator", &Self::animator).Field("animationTriggerList", &Self::animationTriggerList);
  type.Operation("OnMounted", &Self::OnMounted).Operation("AnimationComplete", &Self::AnimationComplete);
}

void MountedAnimationRandom::OnMounted(const Weak<IPetBehaviour>& pet) {
  if (IsAbsentRider(pet)) return Stop();
  isAnimating = true;
  // Stop sets this trigger, and one still pending would send the animator back to idle during the
  // new animation.
  if (animator) animator->ResetTrigger("Idle");
  SelectRandomAnimation();
}

void MountedAnimationRandom::SelectRandomAnimation() {
  // Ends the chain when a clip's closing event arrives after Stop.
  if (animationTriggerList.empty() || !isAnimating) return;
  // Each pick is independent, so the same move may come twice running.
  const KeyAudioValueObject move = Random::Shared().Pick(animationTriggerList);
  if (animator) animator->SetTrigger(move.key);
  if (move.audioSource) move.audioSource->Play();
}

void MountedAnimationRandom::Stop() {
  isAnimating = false;
  if (!animator) return;
  animator->SetTrigger("Idle");
  for (const KeyAudioValueObject& move : animationTriggerList) animator->SetTrigger(move.key);
}

}  // namespace pelluna
