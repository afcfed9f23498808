/*
 * Runs a seat's timeline and animator while a pet sits on it, and raises the events bound to the
 * seat. OnMounted starts them after a delay and OnUnMounted ends them. A party may begin while the
 * seat is empty; the flag remembers it, and Play raises the event for the next pet. The pose
 * operations reach the pet through the occupant's controller and do nothing on an empty seat.
 */
#include "world/characters/mounts/AnimatedMountingPoint.h"

#include "client/shell/pets/IPetBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TimelinePlayer.h"
#include "protocol/model/pets/PlxPlayerAvatar.h"
#include "world/characters/avatars/PlayerAvatarController.h"
#include "world/characters/mounts/MountEffects.h"

namespace pelluna {

PELLUNA_COMPONENT(AnimatedMountingPoint);

void AnimatedMountingPoint::Describe(Type<AnimatedMountingPoint>& type) {
  using Self = AnimatedMountingPoint;
  type.Field("inTimeline", &Self::inTimeline)
      .Field("outTimeline", &Self::outTimeline)
      .Field("animator", &Self::animator);
  type.Field("onMounted", &Self::onMounted).Field("onDismouted", &Self::onDismouted);
  type.Field("onPartyStarted", &Self::onPartyStarted).Field("onPartyStopped", &Self::onPartyStopped);
  type.Field("delayBeforeStart", &Self::delayBeforeStart);
  type.Operation("OnMounted", &Self::OnMounted).Operation("OnUnMounted", &Self::OnUnMounted);
  // Both ways of getting off end in the same method.
  type.Operation("OnUnmountImmediate", &Self::OnUnMounted).Operation("DoDismount", &Self::DoDismount);
  type.Operation("OnPartyStarted", &Self::OnPartyStarted).Operation("OnPartyStopped", &Self::OnPartyStopped);
  type.Operation("WalkPet", &Self::WalkPet).Operation("JumpPet", &Self::JumpPet).Operation("RunPet", &Self::RunPet);
  type.Operation("IdlePet", &Self::IdlePet).Operation("SitPet", &Self::SitPet);
}

void AnimatedMountingPoint::Start() {
  if (inTimeline) inTimeline->SetEnabled(false);
}

void AnimatedMountingPoint::OnMounted(const Weak<IPetBehaviour>& pet) {
  if (!occupant || pet->ParentController() != occupant) return;
  // A repeated call starts the delay anew instead of playing twice: with 0.5 seconds, calls at 0
  // and 0.3 start the animation once, at 0.8.
  CancelCall(&AnimatedMountingPoint::OnMountedDelayed);
  CallAfter(delayBeforeStart, &AnimatedMountingPoint::OnMountedDelayed);
}

void AnimatedMountingPoint::OnMountedDelayed() {
  // The pet may have got off during the delay. One in daycare gets the dismount event and never
  // the mounted one.
  if (!IsOccupied()) return;
  if (occupant->PlayerAvatar->InDaycare()) return OnUnMounted();
  Play();
  onMounted.Raise();
}

void AnimatedMountingPoint::OnUnMounted() {
  Stop();
  onDismouted.Raise();
}

void AnimatedMountingPoint::OnPartyStarted() {
  isPartyActive = true;
  if (IsOccupied()) onPartyStarted.Raise();
}

void AnimatedMountingPoint::Play() {
  if (inTimeline) inTimeline->Object()->SetActive(true);
  PlayTimeline(inTimeline);
  TriggerStart(animator);
  if (isPartyActive) onPartyStarted.Raise();
}

// Raises onPartyStopped whether or not a party was on, and leaves isPartyActive as it is.
void AnimatedMountingPoint::Stop() {
  RewindTimeline(inTimeline);
  TriggerEnd(animator);
  onPartyStopped.Raise();
}

void AnimatedMountingPoint::DoDismount() {
  if (!IsOccupied()) return;
  occupant->controller->Unmount(std::nullopt, Quaternion::Identity(), AnimationAccent::Jump, 2).Done(this, [this] {
    // The seat may have been destroyed while the pet was in the air. The closing timeline starts
    // only after the landing.
    if (!Object()) return;
    OnUnMounted();
    PlayTimeline(outTimeline);
  });
}

void AnimatedMountingPoint::JumpPet() {
  if (IsOccupied()) occupant->controller->PlayAnimationAccent(AnimationAccent::Jump);
}

void AnimatedMountingPoint::Pose(AnimationState state, bool marksMounted) {
  if (!IsOccupied()) return;
  occupant->controller->SetAnimationState(state);
  const auto first = FindInChildren<Animator>();
  if (!first) return;
  // The trigger's name comes from the state, as in "WalkTrigger", so the animator must use the
  // same spelling.
  first->SetTrigger(fmt::format("{}Trigger", EnumName(state)));
  if (marksMounted) first->SetBool("isMounted", true);
}

}  // namespace pelluna
