/*
 * Runs the care activities that consist of an accent and a sound. StartActivity plays both, and
 * the baby's report that an accent is complete, which the base class subscribes to, ends the
 * activity or moves it on. The tantrum and the joy also notify other listeners, so that they can
 * react.
 */
#include "world/pets/crib/AccentActivities.h"

#include "core/diagnostics/Log.h"
#include "engine/audio/AudioSource.h"
#include "protocol/bus/NotificationService.h"

namespace pelluna {

PELLUNA_COMPONENT(CooActivity);
PELLUNA_COMPONENT(RubHeadActivity);
PELLUNA_COMPONENT(BabyInTantrum);
PELLUNA_COMPONENT(BabyOverjoyed);

void CooActivity::StartActivity() {
  PlayAccent(AnimationAccent::Coo);
  PlaySound(String(kSoundsPath) + GetCooingSound());
}

// The first completion finds isReadyToEnd false, so it plays a second coo and sets the flag; the
// second completion then ends the activity.
void CooActivity::OnPetAnimationComplete(String) {
  if (isReadyToEnd) return OnEndActivity(true);
  PlayAccent(AnimationAccent::Coo);
  PlaySound(String(kSoundsPath) + GetCooingSound());
  isReadyToEnd = true;
}

void RubHeadActivity::StartActivity() {
  PlayAccent(AnimationAccent::Tickle);
  PlaySound(String(kSoundsPath) + GetGiggleSound());
}

void BabyInTantrum::StartActivity() {
  // Looped, so that the sound lasts as long as the accent does, however long that is.
  PlaySound(String(kSoundsPath) + "baby_tantrum", true);
  PlayAccent(AnimationAccent::Tantrum);
  NotificationService<AnimationAccent>::Notify("ReactToPetAnimationAccent", AnimationAccent::OhNo);
}

void BabyInTantrum::OnPetAnimationComplete(String) {
  if (audioSource) audioSource->SetLoop(false);
  OnEndActivity(true);
}

void BabyOverjoyed::StartActivity() {
  PlaySound("UI/Sounds/pet_reveal", true);
  PlayAccent(AnimationAccent::Coo);
  NotificationService<AnimationAccent>::Notify("ReactToPetAnimationAccent", AnimationAccent::LeanIn);
}

void BabyOverjoyed::OnPetAnimationComplete(String) {
  Log::Info("end overjoyed");
  if (audioSource) audioSource->SetLoop(false);
  OnEndActivity(true);
}

}  // namespace pelluna
