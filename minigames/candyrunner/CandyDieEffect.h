#pragma once

#include "engine/scene/Component.h"

namespace pelluna {
class Animator;
}

namespace pelluna::SweetDash {

/// The burst where a candy was eaten: it plays the burst of that candy and then removes itself.
class CandyDieEffect : public Component {
 public:
  static void Describe(Type<CandyDieEffect>& type);

  /// Plays burst `index` (the eaten candy's picture index + 1) and removes the effect 2 s later.
  void PlayAnimation(int index);

  Weak<Animator> animator;
};

}  // namespace pelluna::SweetDash
