#pragma once

#include <vector>

#include "world/characters/mounts/MountEffects.h"

namespace pelluna {

class AudioSource;

/// Plays one random animation after another, each with its sound, while a pet sits.
class MountedAnimationRandom : public MountEffects {
 public:
  struct KeyAudioValueObject {
    static void Describe(Type<KeyAudioValueObject>& type);

    /// A trigger of the animator.
    String key;
    Weak<AudioSource> audioSource;
  };

  static void Describe(Type<MountedAnimationRandom>& type);

  void OnMounted(const Weak<IPetBehaviour>& pet);
  void Stop() override;
  /// Called by an event at the end of each clip.
  void AnimationComplete() { SelectRandomAnimation(); }

 private:
  void SelectRandomAnimation();

  Weak<Animator> animator;
  std::vector<KeyAudioValueObject> animationTriggerList;
  bool isAnimating = false;
};

}  // namespace pelluna
