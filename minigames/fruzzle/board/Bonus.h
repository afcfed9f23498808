#pragma once

#include "engine/scene/Component.h"

namespace pelluna {
class Animator;
}  // namespace pelluna

namespace pelluna::Fruzzle {

enum class BonusStates { Idle, Horizontal, Vertical };

/// The mark on a berry that will clear its row or column.
class Bonus : public Component {
 public:
  static void Describe(Type<Bonus>& type);

  BonusStates State() const;
  void SetState(BonusStates state);

 private:
  Weak<Animator> animator;
};

}  // namespace pelluna::Fruzzle
