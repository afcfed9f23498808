/*
 * Plays entry effects when a pet sits down and exit effects when the mount has emptied. OnMounted
 * starts the timeline, animator, clip and sound for entering, and Stop ends or rewinds them before
 * it starts those for leaving. The party operations just pass their message on to bound events.
 */
#include "world/characters/mounts/MountedAnimationInOut.h"

#include "client/shell/pets/IPetBehaviour.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/audio/AudioSource.h"
#include "world/characters/mounts/MountPlayer.h"

namespace pelluna {

PELLUNA_COMPONENT(MountedAnimationInOut);

void MountedAnimationInOut::Describe(Type<MountedAnimationInOut>& type) {
  using Self = MountedAnimationInOut;
  type.Field("inTimeline", &Self::inTimeline)
      .Field("outTimeline", &Self::outTimeline)
      .Field("animator", &Self::animator);
  type.Field("inAnimation", &Self::inAnimation).Field("outAnimation", &Self::outAnimation);
  type.Field("inSound", &Self::inSound).Field("outSound", &Self::outSound);
  type.Field("onPartyStarted", &Self::onPartyStarted).Field("onPartyStopped", &Self::onPartyStopped);
  type.Operation("OnMounted", &Self::OnMounted);
  type.Operation("OnPartyStarted", &Self::OnPartyStarted).Operation("OnPartyStopped", &Self::OnPartyStopped);
}

void MountedAnimationInOut::Start() {
  MountEffects::Start();
  if (inTimeline) inTimeline->SetEnabled(false);
}

// Runs for each pet, so a second one sitting down plays the entry effects again.
void MountedAnimationInOut::OnMounted(const Weak<IPetBehaviour>& pet) {
  if (IsAbsentRider(pet)) return Stop();
  SetEmission(true);
  PlayTimeline(inTimeline);
  TriggerStart(animator);
  if (inAnimation) inAnimation->Play();
  if (inSound) inSound->Play();
}

void MountedAnimationInOut::Stop() {
  // With two pets seated, the first to leave returns here and the second gets the exit effects.
  // The mount must have cleared the occupant by then. Without a MountPlayer on this object, every
  // call goes through.
  if (const auto mountPlayer = GetComponent<MountPlayer>(); mountPlayer && mountPlayer->HasValidOccupiedMount()) return;
  SetEmission(false);
  if (inSound) inSound->Stop();
  RewindTimeline(inTimeline);
  PlayTimeline(outTimeline);
  TriggerEnd(animator);
  if (inAnimation) {
    inAnimation->Rewind();
    inAnimation->Play();
  }
  if (outAnimation) outAnimation->Play();
  if (outSound) outSound->Play();
}

}  // namespace pelluna
