#pragma once

#include "engine/scene/BoundEvent.h"
#include "world/characters/mounts/MountEffects.h"

namespace pelluna {

class AnimationPlayer;
class AudioSource;
class TimelinePlayer;

/// Plays one set of effects when a pet sits down, and another when the last has got up. All are optional.
class MountedAnimationInOut : public MountEffects {
 public:
  static void Describe(Type<MountedAnimationInOut>& type);
  void Start() override;

  void OnMounted(const Weak<IPetBehaviour>& pet);
  void Stop() override;
  void OnPartyStarted() { onPartyStarted.Raise(); }
  void OnPartyStopped() { onPartyStopped.Raise(); }

 private:
  Weak<TimelinePlayer> inTimeline;
  Weak<TimelinePlayer> outTimeline;
  Weak<Animator> animator;
  Weak<AnimationPlayer> inAnimation;
  Weak<AnimationPlayer> outAnimation;
  Weak<AudioSource> inSound;
  Weak<AudioSource> outSound;
  BoundEvent<> onPartyStarted;
  BoundEvent<> onPartyStopped;
};

}  // namespace pelluna
