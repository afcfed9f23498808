#pragma once

#include "client/shell/pets/PetAnimations.h"
#include "core/async/Promise.h"
#include "engine/scene/BoundEvent.h"
#include "world/characters/mounts/MountingPoint.h"

namespace pelluna {

class Animator;
class IPetBehaviour;
class TimelinePlayer;

/// A seat with an animation of its own, whose events can also pose the pet on it.
class AnimatedMountingPoint : public MountingPoint {
 public:
  static void Describe(Type<AnimatedMountingPoint>& type);
  void Start() override;

  void OnMounted(const Weak<IPetBehaviour>& pet);
  void OnUnMounted();
  void OnPartyStarted();
  void OnPartyStopped() { isPartyActive = false; }
  void Play();
  void Stop();
  /// Makes the pet hop back to where it got on.
  void DoDismount();

  void WalkPet() { Pose(AnimationState::Walk, false); }
  void JumpPet();
  void RunPet() { Pose(AnimationState::Run, true); }
  void IdlePet() { Pose(AnimationState::Idle, true); }
  void SitPet() { Pose(AnimationState::Sit, false); }

 private:
  void OnMountedDelayed();
  void Pose(AnimationState state, bool marksMounted);

  Weak<TimelinePlayer> inTimeline;
  Weak<TimelinePlayer> outTimeline;
  Weak<Animator> animator;
  BoundEvent<> onMounted;
  BoundEvent<> onDismouted;
  BoundEvent<> onPartyStarted;
  BoundEvent<> onPartyStopped;
  float delayBeforeStart = 0.5f;
  bool isPartyActive = false;
};

}  // namespace pelluna
