#pragma once

#include "engine/scene/Component.h"

namespace pelluna {
class AnimationClip;
class Animator;
}  // namespace pelluna

namespace pelluna::Fruzzle {

enum class DirtStates { Idle, Splash };

/// A tile of rot under a cell.
class Dirt : public Component {
 public:
  static void Describe(Type<Dirt>& type);

  void SplashDirt();

 private:
  Weak<Animator> animator;
  Ref<AnimationClip> splashAnimation;
};

}  // namespace pelluna::Fruzzle
