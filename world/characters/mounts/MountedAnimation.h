#pragma once

#include "client/shell/pets/PetAnimations.h"
#include "engine/scene/Component.h"

namespace pelluna {

class AnimationPlayer;
class Animator;
class IPetBehaviour;

/// Runs an animator or a clip from when the first pet sits down at or below this object until one gets up.
class MountedAnimation : public Component {
 public:
  static void Describe(Type<MountedAnimation>& type);
  void Start() override;

  void OnMounted(const Weak<IPetBehaviour>& pet);
  void OnUnMounted(const Weak<SceneObject>& mountedPoint);
  void Stop();
  /// Starts over; on a baby mount, for the other players too.
  void ResetAnimation();
  /// Starts over here alone.
  void Restart();
  /// Makes the first pet play it.
  void PlayAnimationAccent(AnimationAccent accent);

 private:
  void Rewind();

  Weak<Animator> animator;
  Weak<AnimationPlayer> animation;
};

}  // namespace pelluna
